/*
 * Drives AdsProxy with scripted ad networks and collects in answers what the callers of displayAd
 * are told. A request draws between videos and interstitials, asks a network and then waits for
 * its events, which the tests dispatch by hand. Calls holds what was asked of a network since the
 * last takeCalls().
 */
#include "api/proxy/AdsProxy.h"

#include "support/RuntimeTest.h"
#include "support/ScriptedServices.h"

namespace brisfolk {
namespace {

using Answers = std::vector<bool>;

constexpr double PICK_VIDEO = 0.51;
constexpr double PICK_INTERSTITIAL = 0.5;

class AdsProxyTest : public RuntimeTest {
protected:
    void request(double draw) {
        chance.scripted = {draw};
        ads.displayAd([this](bool rewarded) { answers.push_back(rewarded); });
    }

    // Members are initialised in this order, so both networks are installed before the proxy is
    // constructed.
    ScriptedInterstitials& interstitials = installDevice<InterstitialNetwork, ScriptedInterstitials>();
    ScriptedVideos& videos = installDevice<RewardedNetwork, ScriptedVideos>();
    AdsProxy ads;
    Answers answers;
};

TEST_F(AdsProxyTest, AVideoAnswersAtItsCloseAndTheNextIsLoadedAhead) {
    ads.init();
    EXPECT_TRUE(videos.takeCalls().empty());
    request(PICK_VIDEO);
    videos.finishLoading();
    // The reward alone does not answer; the proxy holds it until the close.
    videos.dispatchEvent(RewardedNetwork::REWARD);
    EXPECT_TRUE(answers.empty());
    videos.dispatchEvent(RewardedNetwork::CLOSED);
    // The close asked for this load, without a request, so the next request can show its video at
    // once.
    videos.finishLoading();
    EXPECT_EQ(videos.takeCalls(), (Calls{"load", "show", "load"}));

    request(PICK_VIDEO);
    videos.close(false);
    // The load begun by the last close is still running, so this request waits for it and starts
    // no second one.
    request(PICK_VIDEO);
    videos.finishLoading();
    EXPECT_EQ(videos.takeCalls(), (Calls{"show", "load", "show"}));
    videos.close(true);

    // Nobody waits for this load ahead, so its failure neither answers nor falls back.
    videos.dispatchEvent(RewardedNetwork::LOAD_ERROR);
    EXPECT_TRUE(interstitials.takeCalls().empty());
    EXPECT_EQ(answers, (Answers{true, false, true}));
}

TEST_F(AdsProxyTest, AnInterstitialAnswersOnceAtItsRewardOrItsClose) {
    ads.init();
    request(PICK_INTERSTITIAL);
    interstitials.dispatchEvent(InterstitialNetwork::AD_READY);
    EXPECT_EQ(interstitials.takeCalls(), (Calls{"request", "show"}));
    interstitials.dispatchEvent(InterstitialNetwork::REWARD, 0);
    EXPECT_TRUE(answers.empty());
    interstitials.dispatchEvent(InterstitialNetwork::REWARD, 1);
    EXPECT_EQ(answers, Answers{true});
    interstitials.dispatchEvent(InterstitialNetwork::CLOSED);

    request(PICK_INTERSTITIAL);
    // Unlike a video, an interstitial closed without a reward event still answers true.
    interstitials.dispatchEvent(InterstitialNetwork::CLOSED);
    EXPECT_EQ(answers, (Answers{true, true}));
}

TEST_F(AdsProxyTest, FallsBackThereAndBackOnceAndRemembersWhoHadNothing) {
    ads.init();
    request(PICK_INTERSTITIAL);
    interstitials.dispatchEvent(InterstitialNetwork::NO_AD);
    videos.dispatchEvent(RewardedNetwork::LOAD_ERROR);
    EXPECT_TRUE(answers.empty());
    // The path was interstitial, video, interstitial; this second NO_AD ends it with false instead
    // of another round.
    interstitials.dispatchEvent(InterstitialNetwork::NO_AD);
    EXPECT_EQ(answers, Answers{false});
    EXPECT_EQ(interstitials.takeCalls(), (Calls{"request", "request"}));
    EXPECT_EQ(videos.takeCalls(), Calls{"load"});

    // With neither available the draw still counts; with only the interstitials, it does not.
    request(PICK_VIDEO);
    EXPECT_EQ(videos.takeCalls(), Calls{"load"});
    videos.dispatchEvent(RewardedNetwork::LOAD_ERROR);
    // This leaves only the interstitials known to have ads, so the next video draw goes to them.
    interstitials.dispatchEvent(InterstitialNetwork::CLOSED);
    request(PICK_VIDEO);
    EXPECT_EQ(interstitials.takeCalls(), (Calls{"request", "request"}));
    EXPECT_TRUE(videos.takeCalls().empty());
}

TEST_F(AdsProxyTest, AnAnswerKnownAtOnceWaitsForTheCallerAndDiesWithItsRequest) {
    EXPECT_FALSE(ads.adsSupported());
    request(PICK_VIDEO);
    // The answer is already settled but comes only when time moves on, after displayAd has
    // returned.
    EXPECT_TRUE(answers.empty());
    advance(1);
    EXPECT_EQ(answers, Answers{false});

    videos.supported = false;
    interstitials.refuses = true;
    ads.init();
    request(PICK_VIDEO);
    EXPECT_EQ(answers.size(), 1u);
    advance(1);
    EXPECT_EQ(answers, (Answers{false, false}));

    request(PICK_VIDEO);
    interstitials.refuses = false;
    // The new request replaces the refused one, whose pending false is dropped.
    request(PICK_VIDEO);
    advance(1);
    interstitials.dispatchEvent(InterstitialNetwork::CLOSED);
    EXPECT_EQ(answers, (Answers{false, false, true}));
}

class VideosOnlyTest : public RuntimeTest {};

TEST_F(VideosOnlyTest, AFailedLoadAnswersNoAndTheNextRequestLoadsAgain) {
    auto& videos = installDevice<RewardedNetwork, ScriptedVideos>();
    AdsProxy ads;
    ads.init();
    Answers answers;
    for (int attempt = 0; attempt < 2; ++attempt) {
        ads.displayAd([&](bool rewarded) { answers.push_back(rewarded); });
        // Without interstitials there is no fallback, and the failure starts no new load by
        // itself.
        videos.dispatchEvent(RewardedNetwork::LOAD_ERROR);
    }
    EXPECT_EQ(videos.takeCalls(), (Calls{"load", "load"}));
    EXPECT_EQ(answers, (Answers{false, false}));
}

} // namespace
} // namespace brisfolk
