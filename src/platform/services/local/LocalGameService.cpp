/*
 * Keeps the sign-in, best scores and achievements as keys of one storage object, and answers
 * signing in and out with an event on a later turn.
 */
#include "platform/services/local/LocalGameService.h"

#include "platform/runtime/Device.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

constexpr std::string_view SIGNED_IN = "signedIn";

} // namespace

bool LocalGameService::isSignedIn() const {
    // The key's presence counts, not its value, which is why signOut erases it.
    return device<Storage>().get(OBJECT, SIGNED_IN) != nullptr;
}

void LocalGameService::signIn() {
    device<Storage>().edit(OBJECT, SIGNED_IN) = true;
    replies.send(SIGN_IN_SUCCEEDED);
}

void LocalGameService::signOut() {
    device<Storage>().erase(OBJECT, SIGNED_IN);
    replies.send(SIGN_OUT_SUCCEEDED);
}

void LocalGameService::submitScore(std::string_view leaderboardId, int score) {
    const std::string key = "score:" + std::string(leaderboardId);
    const Json* best = device<Storage>().get(OBJECT, key);
    // On lowestWins 90 replaces 120, elsewhere 120 replaces 90; an equal score writes nothing, and
    // a stored value that is not a number gives way.
    if (!best || !best->is_number() || (leaderboardId == lowestWins ? score < *best : score > *best))
        device<Storage>().edit(OBJECT, key) = score;
}

void LocalGameService::unlockAchievement(std::string_view achievementId) {
    device<Storage>().edit(OBJECT, "achievement:" + std::string(achievementId)) = true;
}

} // namespace brisfolk
