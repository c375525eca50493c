/*
 * Checks when SocialProxy signs in, sends and calls back, with the game service's events
 * dispatched by hand. launch() starts a new proxy while the storage and the service stay, so what
 * one proxy remembers decides what the next does by itself. Calls holds what reached the service
 * since the last takeCalls().
 */
#include "api/proxy/SocialProxy.h"

#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedServices.h"

namespace brisfolk {
namespace {

class SocialProxyTest : public RuntimeTest {
protected:
    SocialProxyTest() { installDevice<Storage, MemoryStorage>(); }

    /// Answers what the proxy asks of the service by itself.
    Calls launch() {
        service.takeCalls();
        social = std::make_unique<SocialProxy>();
        social->init();
        service.dispatchEvent(GameService::INITIALISED);
        return service.takeCalls();
    }

    SocialProxy::Callback counter() {
        return [this] { ++callbacks; };
    }

    ScriptedGameService& service = installDevice<GameService, ScriptedGameService>();
    std::unique_ptr<SocialProxy> social;
    int callbacks = 0;
};

TEST_F(SocialProxyTest, SignsInByItselfAtFirstAndWhileThePlayerStaysSignedIn) {
    EXPECT_EQ(launch(), Calls{"signIn"});
    service.dispatchEvent(GameService::SIGN_IN_FAILED);
    // The first automatic sign-in failed, so the next start no longer tries.
    EXPECT_EQ(launch(), Calls{});

    social->signIn(counter());
    service.dispatchEvent(GameService::SIGN_IN_SUCCEEDED);
    service.dispatchEvent(GameService::PLAYER_LOADED);
    EXPECT_EQ(service.takeCalls(), (Calls{"signIn", "loadPlayer", "loadFriends"}));
    EXPECT_EQ(launch(), Calls{"signIn"});
    service.dispatchEvent(GameService::SIGN_IN_FAILED);
    // Once a sign-in has succeeded, a later failure does not stop the automatic attempts.
    EXPECT_EQ(launch(), Calls{"signIn"});

    service.signedIn = true;
    // The service already has the player signed in, so the start goes straight to the friends.
    EXPECT_EQ(launch(), Calls{"loadFriends"});
    EXPECT_TRUE(social->isReady);
    social->signOut(counter());
    service.signedIn = false;
    service.dispatchEvent(GameService::SIGN_OUT_SUCCEEDED);
    // A confirmed sign-out is remembered and ends the automatic sign-in.
    EXPECT_EQ(launch(), Calls{});
    EXPECT_EQ(callbacks, 2);
}

TEST_F(SocialProxyTest, SendsOnlyBetweenTheSignInAndTheConfirmedSignOut) {
    launch();
    // What comes before the sign-in is dropped, not kept for later, so neither call appears in the
    // list below.
    social->submitScore("level", 1);
    social->achievmentAccomplished("early");
    service.dispatchEvent(GameService::SIGN_IN_SUCCEEDED);
    social->achievmentAccomplished("rich");
    social->signOut(counter());
    EXPECT_FALSE(social->isSignedIn);
    // isSignedIn falls with the request, but sending goes on until the service confirms: level 2
    // goes out, level 3 does not.
    social->submitScore("level", 2);
    service.dispatchEvent(GameService::SIGN_OUT_SUCCEEDED);
    social->submitScore("level", 3);
    EXPECT_EQ(service.takeCalls(), (Calls{"loadPlayer", "unlock rich", "signOut", "score level 2"}));
}

TEST_F(SocialProxyTest, CallsBackOnceAndAtOnceWhenThereIsNothingToDo) {
    launch();
    social->signOut(counter());
    EXPECT_EQ(callbacks, 1);
    social->signIn(counter());
    service.dispatchEvent(GameService::SIGN_IN_FAILED);
    // The failure has used up the callback, so the count stays at 2. The success still signs the
    // player in, and the next signIn() therefore calls back at once.
    service.dispatchEvent(GameService::SIGN_IN_SUCCEEDED);
    EXPECT_EQ(callbacks, 2);
    social->signIn(counter());
    EXPECT_EQ(callbacks, 3);
}

TEST_F(SocialProxyTest, StaysUninitialisedWhenTheServiceThrows) {
    service.broken = true;
    EXPECT_EQ(launch(), Calls{});
    EXPECT_FALSE(social->isInited);
}

} // namespace
} // namespace brisfolk
