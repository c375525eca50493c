/*
 * Offers adverts where they are supported and turns a fully watched one into a reward. The request
 * locks the game, and its callback grants the reward, restores the button and lifts the lock.
 */
#include "core/view/ui/RewardedAd.h"

#include "api/Quibro.h"
#include "api/proxy/AdsProxy.h"
#include "core/Player.h"
#include "core/utils/GameContext.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/Shell.h"
#include "core/view/ui/components/ExtButton.h"

namespace brisfolk {

bool adsAvailable() {
    return Quibro::ads() && Quibro::ads()->adsSupported();
}

void watchRewardedAd(ExtButton& button, std::string_view rewardTag, std::function<void()> grantReward) {
    button.setIsEnabled(false);
    AdsProxy* ads = Quibro::ads();
    if (!ads)
        return;

    // The proxy keeps one request, so one name does for every caller's lock.
    shell().lock(ads, "Loading Ad...");
    // The callback may run after this function has returned, so the tag is copied and the player
    // and button are held as `Ref`s that are tested before use.
    ads->displayAd([ads, life = Ref(player()), button = Ref(button), tag = std::string(rewardTag),
                    grantReward = std::move(grantReward)](bool rewarded) {
        if (rewarded && life) {
            grantReward();
            analytics().track(Analytics::CATEGORY_AD_WATCHED, {{"reward", tag}});
        }
        if (button)
            button->setIsEnabled(ads->adsSupported());
        // Runs whatever the outcome, with the same key as the lock.
        shell().unlock(ads);
    });
}

} // namespace brisfolk
