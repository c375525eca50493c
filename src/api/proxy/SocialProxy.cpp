/*
 * Keeps the sign-in state in step with the game service and remembers across starts whether to
 * sign in unasked. Requests only start an attempt; the service's events end it, update the flags
 * and release the one stored callback. The state flags become true only after the service has
 * initialised, so the methods that test them need no null check.
 */
#include "api/proxy/SocialProxy.h"

#include "api/Console.h"
#include "platform/runtime/Device.h"
#include "platform/services/GameService.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

constexpr std::string_view SETTINGS = "quibroSettings";
/// The player has signed in, and not out since.
constexpr std::string_view SIGN_IN = "signInGPS";
/// A sign-in has ended at least once, well or badly.
constexpr std::string_view USED = "usedGPS";

// A flag that is missing or isn't a boolean reads as false.
bool remembered(std::string_view flag) {
    const Json* value = device<Storage>().get(SETTINGS, flag);
    return value && *value == true;
}

void remember(std::string_view flag, bool value) {
    device<Storage>().edit(SETTINGS, flag) = value;
}

} // namespace

void SocialProxy::init() {
    service = optionalDevice<GameService>();
    if (!service)
        return;
    // Added before `initialise`, so that an early event isn't missed.
    addListener(*service, GameService::INITIALISED, &SocialProxy::onInitialised);
    try {
        service->initialise();
    } catch (const std::exception&) {
        // After a failed start `isInited` stays false, so a sign-in calls back at once and scores
        // are dropped.
        removeAllListeners();
        service = nullptr;
    }
}

// Before the service has initialised this starts no attempt and calls back at once.
void SocialProxy::signIn(Callback done) {
    callback = std::move(done);
    if (isInited && !isSignedIn)
        service->signIn();
    else
        callBack();
}

void SocialProxy::signOut(Callback done) {
    callback = std::move(done);
    // `isSignedIn` drops at once, so a second call doesn't ask the service again, while `isReady`
    // waits for the confirmation.
    if (std::exchange(isSignedIn, false))
        service->signOut();
    else
        callBack();
}

void SocialProxy::submitScore(std::string_view leaderboardID, int score) {
    Console::log("submitScore", std::string(leaderboardID) + " / " + std::to_string(score));
    if (isReady)
        service->submitScore(leaderboardID, score);
}

void SocialProxy::achievmentAccomplished(std::string_view id) {
    Console::log("achievmentAccomplished", std::string(id));
    if (isReady)
        service->unlockAchievement(id);
}

void SocialProxy::onInitialised() {
    isInited = true;
    addListener(*service, GameService::SIGN_IN_SUCCEEDED, &SocialProxy::onSignedIn);
    addListener(*service, GameService::SIGN_IN_FAILED, &SocialProxy::onSignInFailed);
    addListener(*service, GameService::SIGN_OUT_SUCCEEDED, &SocialProxy::onSignedOut);
    addListener(*service, GameService::PLAYER_LOADED, &SocialProxy::loadFriends);
    for (const auto news :
         {GameService::PLAYER_FAILED, GameService::FRIENDS_LOADED, GameService::FRIENDS_FAILED})
        addListener(*service, news, [news] { Console::log("SocialProxy", std::string(news.name)); });

    if (service->isSignedIn()) {
        isSignedIn = isReady = true;
        // After a failed first attempt `USED` is set and `SIGN_IN` isn't, so later starts don't
        // try again by themselves.
        loadFriends();
    } else if (remembered(SIGN_IN) || !remembered(USED)) {
        service->signIn();
    }
}

void SocialProxy::onSignedIn() {
    // The loaded player leads on to `loadFriends` through `PLAYER_LOADED`.
    service->loadPlayer();
    isSignedIn = isReady = true;
    remember(USED, true);
    remember(SIGN_IN, true);
    callBack();
}

// `SIGN_IN` is left alone: after an earlier success, one failed attempt doesn't stop the next
// start from trying.
void SocialProxy::onSignInFailed() {
    isSignedIn = false;
    remember(USED, true);
    callBack();
}

void SocialProxy::onSignedOut() {
    isSignedIn = isReady = false;
    remember(SIGN_IN, false);
    callBack();
}

void SocialProxy::loadFriends() {
    if (service->offersPlayers())
        service->loadFriends();
}

// The callback is emptied before it runs, so it is called once and may itself begin another
// attempt.
void SocialProxy::callBack() {
    if (const Callback done = std::exchange(callback, nullptr))
        done();
}

} // namespace brisfolk
