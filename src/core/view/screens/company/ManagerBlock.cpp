/*
 * Decides once, from the states of all the workers, what a manager's button will do, and keeps
 * that choice in claims for the press. Claiming goes before starting: with one worker ready and
 * two idle, the button claims.
 */
#include "core/view/screens/company/ManagerBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/company/Workforce.h"
#include "core/utils/GameContext.h"

namespace brisfolk {

ManagerBlock::ManagerBlock(int slot, Sprite& container)
    : StaffBlock(container), claims(Workforce::anyWorkerIs(WorkerState::READY)) {
    const Manager& manager = player().data().managers[slot];
    const bool hasTask = claims || Workforce::anyWorkerIs(WorkerState::IDLE);
    // With no workers at all both flags are false, and the row shows a disabled start button.
    const bool allWorking = !hasTask && Workforce::anyWorkerIs(WorkerState::WORKING);

    preprepareView({.title = manager.name,
                    .description = manager.describeSkills() + "\n" + describeCost(manager.loss),
                    .btnLabel = claims       ? Texts::BUTTON_CLAIM_ALL
                                : allWorking ? Texts::BUTTON_WORKING
                                             : Texts::BUTTON_START_ALL});
    proceedBtn->setIsEnabled(hasTask);
    addFireButton(manager.name, [slot] { Workforce::fireManager(slot); });
}

void ManagerBlock::onProceedBtn() {
    if (claims)
        Workforce::claimAllJobs();
    else
        Workforce::startAllJobs();
}

} // namespace brisfolk
