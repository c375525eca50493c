#include "platform/services/local/LocalAdNetworks.h"

#include "platform/runtime/Device.h"
#include "platform/services/local/StandInScreens.h"

namespace brisfolk {

bool LocalInterstitials::request(std::string_view) {
    replies.send(AD_READY);
    return true;
}

void LocalInterstitials::show() {
    device<StandInScreens>().playAdvert(false, replies.guard([this](bool) { replies.send(CLOSED); }));
}

void LocalRewardedVideos::load(std::string_view, std::string_view) {
    // The flag and LOADED change in the same turn, so a listener finds isLoaded true.
    setTimeout(replies, 0, [this] {
        loaded = true;
        dispatchEvent(LOADED);
    });
}

void LocalRewardedVideos::show() {
    loaded = false;
    device<StandInScreens>().playAdvert(true, replies.guard([this](bool watchedToTheEnd) {
        // The reward is queued ahead of CLOSED; leaving early queues CLOSED alone.
        if (watchedToTheEnd)
            replies.send(REWARD);
        replies.send(CLOSED);
    }));
}

} // namespace brisfolk
