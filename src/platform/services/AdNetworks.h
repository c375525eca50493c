#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string_view>

namespace brisfolk {

/// An advert network of interstitial videos, each fetched when it is wanted; an optional device.
class InterstitialNetwork : public EventDispatcher {
public:
    static constexpr EventType<> AD_READY{"adReady"};
    static constexpr EventType<> NO_AD{"noAd"};
    static constexpr EventType<> CLOSED{"closed"};
    /// Carries the amount of the reward.
    static constexpr EventType<int> REWARD{"reward"};

    virtual void configure(std::string_view applicationId, std::string_view zoneId) = 0;
    /// Answers false when the network refuses; otherwise `AD_READY` or `NO_AD` follows.
    virtual bool request(std::string_view zoneId) = 0;
    /// Shows the advert that was reported ready.
    virtual void show() = 0;
};

/// An advert network of rewarded videos, which keeps one video loaded ahead; an optional device.
class RewardedNetwork : public EventDispatcher {
public:
    static constexpr EventType<> LOADED{"loaded"};
    static constexpr EventType<> LOAD_ERROR{"loadError"};
    /// The video has been watched for long enough. `CLOSED` follows.
    static constexpr EventType<> REWARD{"reward"};
    static constexpr EventType<> CLOSED{"closed"};

    virtual void initialise(std::string_view applicationId) = 0;
    virtual bool supportsVideos() const = 0;
    virtual void load(std::string_view unitId, std::string_view testDeviceId) = 0;
    virtual bool isLoaded() const = 0;
    /// Uses the loaded video up.
    virtual void show() = 0;
};

} // namespace brisfolk
