/*
 * Takes one worker's row through idle, working and ready. The constructor copies the worker, and
 * refreshView chooses the look from the state, calling itself again while a job runs. Button
 * presses go to Workforce by slot, and the copy here is not renewed: OfficeSection makes new rows
 * when the workers change.
 */
#include "core/view/screens/company/EmployeeBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/company/Workforce.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "platform/runtime/Arithmetic.h"

namespace brisfolk {
namespace {

constexpr double REFRESH_MILLISECONDS = 1000;
/// What the time and its margin take to the left of the button.
constexpr double TIME_ROOM = 90;

} // namespace

EmployeeBlock::EmployeeBlock(int slot, Sprite& container)
    : StaffBlock(container), slot(slot), worker(player().data().workers[slot]) {
    // The shown cost includes the player's multiplier: a loss of 1.23 at 0.9 is 1.107, shown as
    // 1.11.
    const double cost = roundToCents(worker.loss * player().getWorkersLossMultiplier());
    preprepareView({.title = worker.name + " " + worker.stars(),
                    .description = describeCost(cost) + "   |   +$" +
                                   NumParser::parse(Workforce::getJobIncome(worker), true),
                    .btnLabel = Texts::BUTTON_WORK,
                    .hasProgressbar = true});
    addFireButton(worker.name, [slot] { Workforce::fireWorker(slot); });
    // Fits the title a second time, as addFireButton left no room for the time beside the button.
    fitTitle(getLocalX(*proceedBtn) - TIME_ROOM);
    refreshView();
}

void EmployeeBlock::refreshView() {
    switch (Workforce::getState(worker)) {
    case WorkerState::IDLE:
        proceedTF->setText(NumParser::timeSpan(toInt32(Workforce::getJobTime(worker))));
        proceedTF->setAlpha(0.5);
        progressbar->setVisible(false);
        break;
    case WorkerState::WORKING:
        showJob(Texts::BUTTON_WORKING, worker.readyTime - game().clock().getCurrentTime());
        // The timer is set anew on each pass and only in this state, so the countdown ends by
        // itself.
        refresh.once(REFRESH_MILLISECONDS, [this] { refreshView(); });
        break;
    case WorkerState::READY: showJob(Texts::BUTTON_CLAIM, 0); break;
    }
    updateLayout();
}

void EmployeeBlock::showJob(const std::string& label, double secondsLeft) {
    const int seconds = toInt32(secondsLeft);
    proceedBtn->setText(label);
    // The ready state passes exactly 0, which enables the button for the claim.
    proceedBtn->setIsEnabled(secondsLeft == 0);
    proceedTF->setText(NumParser::timeSpan(seconds));
    // With 45 of 60 seconds left the bar stands at 15 / 60 = 0.25. The lower bound keeps it from
    // going negative if more time is left than the job takes.
    setProgress(std::max(0.0, worker.currentTime - seconds) / worker.currentTime);
}

void EmployeeBlock::onProceedBtn() {
    if (Workforce::getState(worker) == WorkerState::READY)
        Workforce::claimJob(slot);
    else
        Workforce::startJob(slot);
}

} // namespace brisfolk
