#pragma once

#include "core/events/TaskEvent.h"
#include "core/managers/progress/ChallengeWatcher.h"
#include "core/managers/progress/TaskWatchers.h"
#include "core/managers/progress/Tutorial.h"

namespace brisfolk {

/// Watches one life and turns what it sees into tasks, tutorial steps, reached challenges, reports and, at
/// worst, bankruptcy. Its parts do the work; it decides which of them looks at what, and in which order. It
/// raises the `TaskEvent`s, and of the record it writes only `progress` and `challenges`.
class ProgressManager : public Scope, public EventDispatcher {
public:
    /// `views` outlives the manager, and is not asked for anything before `start`.
    explicit ProgressManager(ProgressViews& views) : views(views) {}

    /// Begins to listen, and rebuilds the tasks and the current tutorial step from the record. Called once.
    void start();

    /// Oldest first.
    const std::vector<Task>& tasks() const { return _tasks.all(); }
    void removeTask(const Task& task) { _tasks.remove(task); }
    void removeTaskByType(TaskType type) { _tasks.removeByType(type); }
    /// Tells the player of the ticket that a long absence has earned.
    void freeLottery() { _tasks.add(Task::FREE_LOTTERY); }

private:
    void endContents() override;

    void listenToCareer();
    void listenToGoods();
    void listenToMoney();
    void listenToCompany();
    void listenToTown();

    void watchChallenges() { challenges.watchChallenges(ChallengeWatcher::Kinds::ALL_BUT_CASH); }
    void watchBankruptcy();

    ProgressViews& views;
    TaskList _tasks{*this};
    Tutorial tutorial{_tasks, views};
    TaskWatchers watchers{_tasks};
    ChallengeWatcher challenges{_tasks};
};

} // namespace brisfolk
