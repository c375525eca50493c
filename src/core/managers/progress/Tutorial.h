#pragma once

#include "core/managers/progress/ProgressViews.h"
#include "core/managers/progress/TaskList.h"
#include "platform/runtime/Scope.h"

namespace brisfolk {

/// The tutorial's step machine: what each step shows when it begins, and what moves it on. The step itself is
/// the record's `progress`, so a game that is started again takes up where it was.
class Tutorial : public Scope {
public:
    /// Why the step is being checked. Two steps end on a move between screens instead of on the record.
    enum class Cause { RECORD, SCREEN_OPEN, SCREEN_CLOSE };

    Tutorial(TaskList& tasks, ProgressViews& views) : tasks(tasks), views(views) {}

    /// Begins the current step.
    void onProgress();
    /// Advances by one step, if the current one is done.
    void watchProgress(Cause cause = Cause::RECORD);

private:
    void advance(int steps = 1);
    bool isStepDone(Cause cause) const;
    void switchTask(TaskType raised, TaskType dropped);
    /// Points at the close button of any open screen but `wanted`.
    void leadOutOfScreen(BuildingId wanted = BuildingId::NONE);

    void beginLoans();
    void onBankSectionChanged();
    void onBankClosed();

    void introduceHallOfFame();
    void beginChallenges();
    void awaitHallOfFame();
    void onHallSectionChanged();
    void onHallClosed();

    TaskList& tasks;
    ProgressViews& views;
    bool settingsScreenOpened = false;
};

} // namespace brisfolk
