/*
 * Answers requests for an advert from up to two networks, interstitials and rewarded videos, and
 * falls back from one to the other when an advert is lacking. displayAd stores the callback and
 * asks a network; the network's events lead to answer, which hands the callback its result. init
 * must come first, since it finds the networks and attaches the listeners.
 */
#include "api/proxy/AdsProxy.h"

#include "BuildSettings.h"
#include "api/Console.h"
#include "platform/runtime/System.h"
#include "platform/services/AdNetworks.h"

namespace brisfolk {

void AdsProxy::init() {
    initInterstitials();
    initVideos();
    Console::log("AdsProxy", std::string("interstitials ") + (interstitials ? "supported" : "unsupported") +
                                 ", rewarded videos " + (videos ? "supported" : "unsupported"));
}

void AdsProxy::displayAd(Callback callback) {
    // An answer still waiting belongs to the request before, and must not reach the new callback.
    lateAnswer.stop();
    pending = std::move(callback);
    fellBack = false;

    // A network can refuse at once; the flag makes answer put off its call, so the callback does
    // not run inside displayAd.
    insideRequest = true;
    if (!adsSupported())
        answer(false);
    else if (picksVideo())
        requestVideo();
    else
        requestInterstitial();
    insideRequest = false;
}

void AdsProxy::initInterstitials() {
    interstitials = optionalDevice<InterstitialNetwork>();
    if (!interstitials)
        return;
    interstitialsAvailable = true;
    addListener(*interstitials, InterstitialNetwork::AD_READY, &AdsProxy::onInterstitialReady);
    addListener(*interstitials, InterstitialNetwork::NO_AD, &AdsProxy::onNoInterstitial);
    addListener(*interstitials, InterstitialNetwork::CLOSED, &AdsProxy::onInterstitialWatched);
    addListener(*interstitials, InterstitialNetwork::REWARD, [this](int amount) {
        if (amount != 0)
            onInterstitialWatched();
    });
    interstitials->configure(BuildSettings::INTERSTITIAL_APP_ID, BuildSettings::INTERSTITIAL_ZONE_ID);
}

void AdsProxy::initVideos() {
    auto* network = optionalDevice<RewardedNetwork>();
    if (!network)
        return;
    network->initialise(BuildSettings::REWARDED_APP_ID);
    if (!network->supportsVideos())
        return;
    videos = network;
    videosAvailable = true;
    addListener(*videos, RewardedNetwork::LOADED, &AdsProxy::onVideoLoaded);
    addListener(*videos, RewardedNetwork::LOAD_ERROR, &AdsProxy::onVideoLoadError);
    addListener(*videos, RewardedNetwork::CLOSED, &AdsProxy::onVideoClosed);
    // Only noted here; the answer waits until the video is closed.
    addListener(*videos, RewardedNetwork::REWARD, [this] { videoRewarded = true; });
}

bool AdsProxy::picksVideo() const {
    if (!interstitials || !videos)
        return videos != nullptr;
    // With both networks, a draw of 0.7 with no video but an interstitial available gives false;
    // with neither available it gives true.
    return randomUnit() > 0.5 && (videosAvailable || !interstitialsAvailable);
}

void AdsProxy::requestVideo() {
    if (videos->isLoaded()) {
        videos->show();
        return;
    }
    showWhenLoaded = true;
    // A load under way is not started again; its end shows the video.
    if (!videoLoading)
        loadVideo();
}

void AdsProxy::loadVideo() {
    videoLoading = true;
    videos->load(BuildSettings::REWARDED_UNIT_ID, BuildSettings::REWARDED_TEST_DEVICE);
}

void AdsProxy::onVideoLoaded() {
    videosAvailable = true;
    videoLoading = false;
    if (std::exchange(showWhenLoaded, false))
        videos->show();
}

void AdsProxy::onVideoLoadError() {
    videosAvailable = false;
    videoLoading = false;
    // A load ahead of need has failed, so there is nobody to answer.
    if (!pending)
        return;
    // fellBack ends the round: if an interstitial fails first and then the video, the interstitial
    // is asked once more, and its second failure answers false.
    if (interstitials && !std::exchange(fellBack, true))
        requestInterstitial();
    else
        answer(false);
}

void AdsProxy::onVideoClosed() {
    answer(std::exchange(videoRewarded, false));
    // The callback may have asked for the next advert, and so started the load already.
    if (!videoLoading)
        loadVideo();
}

void AdsProxy::requestInterstitial() {
    interstitialsAvailable = true;
    if (!interstitials->request(BuildSettings::INTERSTITIAL_ZONE_ID))
        onNoInterstitial();
}

void AdsProxy::onInterstitialReady() {
    interstitialsAvailable = true;
    interstitials->show();
}

void AdsProxy::onNoInterstitial() {
    interstitialsAvailable = false;
    if (videos && !fellBack)
        requestVideo();
    else
        answer(false);
}

void AdsProxy::onInterstitialWatched() {
    interstitialsAvailable = true;
    answer(true);
}

void AdsProxy::answer(bool rewarded) {
    // By the time the timer fires, displayAd has returned and the flag is down. Otherwise pending
    // is emptied before the callback runs, so the callback can ask for another advert without its
    // new entry being wiped.
    if (insideRequest)
        lateAnswer.once(0, [this, rewarded] { answer(rewarded); });
    else if (const Callback callback = std::exchange(pending, nullptr))
        callback(rewarded);
}

} // namespace brisfolk
