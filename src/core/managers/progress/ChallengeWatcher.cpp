#include "core/managers/progress/ChallengeWatcher.h"

#include "core/Player.h"
#include "core/managers/history/Ranking.h"
#include "core/managers/progress/Progress.h"
#include "core/managers/progress/ProgressReports.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>
#include <optional>

namespace brisfolk {

namespace {

constexpr double MILLION = 1'000'000;
/// In milliseconds: the wait for a ranking that is already due.
constexpr int RANKING_RETRY = 10'000;
/// In percent: what the division of two prices may lose, so that a share bought at $1.80 and now at $1.89 is
/// up by 5 %, not by 4.99999999999999.
constexpr double GAIN_ROUNDING = 1e-9;

bool covers(ChallengeWatcher::Kinds kinds, ChallengeKind kind) {
    using enum ChallengeWatcher::Kinds;
    return kinds == ALL || kinds == (kind == Challenge::EARN_CASH ? CASH : ALL_BUT_CASH);
}

} // namespace

void ChallengeWatcher::watchChallenges(Kinds kinds) {
    const ChallengeStates& states = player().data().challenges;
    const auto groups = Challenges::getChallenges();
    const double age = game().clock().getAvatarTime();

    std::optional<ChallengeStates> updated;
    for (std::size_t group = 0; group < std::min(groups.size(), states.size()); ++group) {
        if (groups[group].time <= age)
            continue;
        for (std::size_t index = 0; index < std::min(groups[group].list.size(), states[group].size());
             ++index) {
            const ChallengeRow& challenge = groups[group].list[index];
            if (states[group][index] != ChallengeState::OPEN || !covers(kinds, challenge.type) ||
                !isReached(challenge))
                continue;
            if (!updated)
                updated = states;
            (*updated)[group][index] = ChallengeState::REACHED;
            if (challenge.type == Challenge::EARN_CASH && challenge.value == MILLION)
                ProgressReports::submitMillionaireAge();
        }
    }
    if (!updated)
        return;

    player().setAndChange({set(&Data::challenges, std::move(*updated))});
    if (player().data().progress >= Progress::END)
        tasks.add(Task::CHALLENGE_COMPLETE);
}

bool ChallengeWatcher::isReached(const ChallengeRow& challenge) {
    const Data& data = player().data();
    switch (challenge.type) {
    // Pay added up in binary falls a hair short of the dollars and cents that it makes.
    case Challenge::EARN_CASH: return roundToCents(data.cash()) >= challenge.value;
    case Challenge::GET_PRESTIGE: return player().getTotalPrestige() >= challenge.value;
    case Challenge::GET_SALARY: return data.salary >= challenge.value;
    case Challenge::REACH_LEVEL: return player().getLevel() >= challenge.value;
    case Challenge::HIRE_WORKERS: return static_cast<double>(data.workers.size()) >= challenge.value;
    case Challenge::REACH_STOCK_INCOME:
        return player().getHighestStockIncome() >= challenge.value - GAIN_ROUNDING;
    case Challenge::REACH_TOP_POSITION: return isAtTopPosition();
    }
    return false;
}

// No event tells of a new ranking, so a player who is not first yet is checked again when the next is due.
bool ChallengeWatcher::isAtTopPosition() {
    if (!Ranking::isValid())
        return false;
    if (Ranking::getRanking(Ranking::OPPONENTS).playerPosition == 1)
        return true;
    const int wait = toInt32(Ranking::getTimeToUpdate() * 1000);
    updateRankingInterval.once(wait > 0 ? wait : RANKING_RETRY, [this] { watchChallenges(Kinds::ALL); });
    return false;
}

} // namespace brisfolk
