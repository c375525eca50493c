#pragma once

#include <functional>
#include <string_view>

namespace brisfolk {

class ExtButton;

/// Whether this device can show adverts, which is when an advert button is enabled.
bool adsAvailable();

/// What a tap on an advert button does: the game is locked and the button disabled until the advert is over.
/// For an advert watched to its end `grantReward` runs, and analytics hears of it under `rewardTag`.
///
/// The button and its view may be gone by then and the reward is still granted, so `grantReward` must not
/// capture a bare `this`. It does not run once the life has ended.
void watchRewardedAd(ExtButton& button, std::string_view rewardTag, std::function<void()> grantReward);

} // namespace brisfolk
