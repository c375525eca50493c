#pragma once

#include "platform/runtime/Scope.h"

#include <functional>
#include <string_view>

namespace brisfolk {

class GameService;

/// Signs the player in to the device's game services and passes scores and achievements on. The first start
/// ever signs in by itself, and so does every start after a sign-in that no sign-out followed. What is sent
/// while signed out is dropped.
class SocialProxy : public Scope {
public:
    using Callback = std::function<void()>;

    void init();

    /// Each calls back when the attempt has ended, either way; at once when there is nothing to do. A second
    /// call takes the callback over.
    void signIn(Callback callback);
    void signOut(Callback callback);

    void submitScore(std::string_view leaderboardID, int score);
    void achievmentAccomplished(std::string_view id);

    /// The service has finished initialising.
    bool isInited = false;
    /// Scores and achievements go through. Stays true until the service has confirmed a sign-out.
    bool isReady = false;
    bool isSignedIn = false;

private:
    void onInitialised();
    void onSignedIn();
    void onSignInFailed();
    void onSignedOut();
    void loadFriends();
    void callBack();

    GameService* service = nullptr;
    Callback callback;
};

} // namespace brisfolk
