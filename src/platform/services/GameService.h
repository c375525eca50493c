#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string_view>

namespace brisfolk {

/// The device's game services: an account with achievements and leaderboards; an optional device. Every
/// result is an event of a later turn of the frame loop.
class GameService : public EventDispatcher {
public:
    static constexpr EventType<> INITIALISED{"initialised"};
    static constexpr EventType<> SIGN_IN_SUCCEEDED{"signIn:success"};
    static constexpr EventType<> SIGN_IN_FAILED{"signIn:failed"};
    static constexpr EventType<> SIGN_OUT_SUCCEEDED{"signOut:success"};
    static constexpr EventType<> PLAYER_LOADED{"player:loaded"};
    static constexpr EventType<> PLAYER_FAILED{"player:failed"};
    static constexpr EventType<> FRIENDS_LOADED{"friends:loaded"};
    static constexpr EventType<> FRIENDS_FAILED{"friends:failed"};

    /// May throw.
    virtual void initialise() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void loadPlayer() = 0;
    virtual bool offersPlayers() const = 0;
    virtual void loadFriends() = 0;
    virtual void submitScore(std::string_view leaderboardId, int score) = 0;
    virtual void unlockAchievement(std::string_view achievementId) = 0;
};

} // namespace brisfolk
