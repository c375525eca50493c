#pragma once

#include "platform/services/GameService.h"
#include "platform/services/local/Replies.h"

#include <string>

namespace brisfolk {

/// Game services for one player without friends. The sign-in, the achievements and each leaderboard's best
/// score are kept in the storage object `OBJECT`.
class LocalGameService : public GameService {
public:
    static constexpr std::string_view OBJECT = "localGameService";

    /// On the leaderboard `lowestWins` the best score is the smallest; on the others, the largest.
    explicit LocalGameService(std::string_view lowestWins) : lowestWins(lowestWins) {}

    void initialise() override { replies.send(INITIALISED); }
    bool isSignedIn() const override;
    void signIn() override;
    void signOut() override;
    void loadPlayer() override { replies.send(PLAYER_LOADED); }
    bool offersPlayers() const override { return false; }
    void loadFriends() override { replies.send(FRIENDS_FAILED); }
    void submitScore(std::string_view leaderboardId, int score) override;
    void unlockAchievement(std::string_view achievementId) override;

private:
    std::string lowestWins;
    Replies replies{*this};
};

} // namespace brisfolk
