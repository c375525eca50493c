#pragma once

#include "core/managers/progress/Challenges.h"
#include "core/managers/progress/TaskList.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

/// Marks the open challenges whose targets the player has met before their deadlines.
class ChallengeWatcher : public Scope {
public:
    /// Cash is announced at every tap and every second, so it is checked apart from the other kinds.
    enum class Kinds { ALL, CASH, ALL_BUT_CASH };

    explicit ChallengeWatcher(TaskList& tasks) : tasks(tasks) {}

    void watchChallenges(Kinds kinds);

private:
    bool isReached(const ChallengeRow& challenge);
    bool isAtTopPosition();

    TaskList& tasks;
    Timer updateRankingInterval{*this};
};

} // namespace brisfolk
