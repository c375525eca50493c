#pragma once

#include "platform/runtime/Timer.h"

#include <functional>

namespace brisfolk {

class InterstitialNetwork;
class RewardedNetwork;

/// Shows video adverts from two networks. It picks one for each request, falls back to the other when the
/// first has nothing to show, and tells the caller whether the player has earned the reward.
class AdsProxy : public Scope {
public:
    using Callback = std::function<void(bool rewarded)>;

    void init();

    /// Calls back at most once, and never before it has returned. A new request replaces a pending one, whose
    /// callback is then never called.
    void displayAd(Callback callback);
    bool adsSupported() const { return interstitials || videos; }

private:
    void initInterstitials();
    void initVideos();
    bool picksVideo() const;

    void requestVideo();
    void loadVideo();
    void onVideoLoaded();
    void onVideoLoadError();
    void onVideoClosed();

    void requestInterstitial();
    void onInterstitialReady();
    void onNoInterstitial();
    void onInterstitialWatched();

    void answer(bool rewarded);

    /// Null for a network that the device does not support.
    InterstitialNetwork* interstitials = nullptr;
    RewardedNetwork* videos = nullptr;
    /// The network's last result had an advert.
    bool interstitialsAvailable = false;
    bool videosAvailable = false;

    bool videoLoading = false;
    bool showWhenLoaded = false;
    bool videoRewarded = false;

    Callback pending;
    /// The request has already passed from the videos to the interstitials.
    bool fellBack = false;
    bool insideRequest = false;
    Timer lateAnswer{*this};
};

} // namespace brisfolk
