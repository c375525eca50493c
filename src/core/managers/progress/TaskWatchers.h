#pragma once

#include "core/managers/progress/TaskList.h"
#include "platform/runtime/Timer.h"

#include <set>

namespace brisfolk {

/// Turns the state of the player into tasks. Each watcher looks at one corner of the record and raises or
/// drops the tasks of that corner; the progress manager decides when it looks.
class TaskWatchers : public Scope {
public:
    explicit TaskWatchers(TaskList& tasks) : tasks(tasks) {}

    /// Remembers the state that later changes are measured from.
    void takeBaseline();

    void watchLevel();
    void watchPrestige();
    void watchJobs();
    void onSalary();
    void watchEducation();
    void watchResearch();
    void watchWorkers();
    void onCVs();
    /// A loan is only mentioned at the start: the player knows of one that has just been taken.
    void checkLoans();
    void onLoans();
    void onOfflineIncome();

private:
    /// By how much the costs of living have moved since the last call.
    double takeLifeCostChange();

    TaskList& tasks;
    /// The names of the jobs already announced.
    std::set<std::string> availablePositions;
    Timer checkWorkersTimeout{*this};
    bool isCompanyLocked = false;
    int prevLevel = 0;
    double prevLifeCost = 0;
};

} // namespace brisfolk
