/*
 * Runs the tutorial as a loop around the step stored in the player's record. onProgress() raises
 * the task of the current step, drops the one before and points at the button to use;
 * watchProgress() tests whether the step is done, and advance() writes the next one. Most steps
 * end on what the record says, but the loans, hall of fame and lottery steps move on from their
 * own listeners or callbacks. Those listeners are added and removed as screens open and close, so
 * each handler has to leave the set right for the next visit.
 */
#include "core/managers/progress/Tutorial.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/events/NavEvent.h"
#include "core/managers/career/Positions.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/GameContext.h"

namespace brisfolk {

namespace {

// Both are compared with views.openSection(); CHALLENGES_SECTION also picks the button to point
// at.
constexpr int LOANS_SECTION = 2;
constexpr int CHALLENGES_SECTION = 0;

int step() {
    return player().data().progress;
}

} // namespace

void Tutorial::onProgress() {
    switch (step()) {
    case Progress::EARN_20_DOLLARS: tasks.add(Task::EARN_20_DOLLARS); break;
    case Progress::FINISH_PRIMARY_SCHOOL:
        switchTask(Task::FINISH_PRIMARY_SCHOOL, Task::EARN_20_DOLLARS);
        leadOutOfScreen(BuildingId::UNIVERSITY);
        break;
    case Progress::GET_LEVEL_2_JOB:
        switchTask(Task::GET_LEVEL_2_JOB, Task::FINISH_PRIMARY_SCHOOL);
        // watchJobs() never withdraws this task, so one left open from an earlier step has to go
        // here.
        tasks.removeByType(Task::BETTER_JOB_AVAILABLE);
        leadOutOfScreen(BuildingId::EMPLOYMENT_OFFICE);
        break;
    case Progress::FINISH_SECONDARY_SCHOOL:
        switchTask(Task::FINISH_SECONDARY_SCHOOL, Task::GET_LEVEL_2_JOB);
        leadOutOfScreen(BuildingId::UNIVERSITY);
        break;
    case Progress::ENTER_SHOP:
        tasks.removeByType(Task::FINISH_SECONDARY_SCHOOL);
        // The step ends on a SCREEN_CLOSE. With no building open there is nothing to close, so it
        // is passed at once.
        if (views.openBuilding() == BuildingId::NONE)
            advance();
        else
            leadOutOfScreen();
        break;
    case Progress::BUY_PRESTIGE_ITEM: tasks.add(Task::BUY_PRESTIGE_ITEM); break;
    case Progress::GET_LEVEL_3_JOB:
        switchTask(Task::GET_LEVEL_3_JOB, Task::BUY_PRESTIGE_ITEM);
        leadOutOfScreen(BuildingId::EMPLOYMENT_OFFICE);
        break;
    case Progress::BUY_INVESTMENT:
        switchTask(Task::BUY_INVESTMENT, Task::GET_LEVEL_3_JOB);
        leadOutOfScreen(BuildingId::BANK);
        break;
    case Progress::DISCOVER_LOANS: beginLoans(); break;
    case Progress::BUY_SECURITIES: switchTask(Task::BUY_SECURITIES, Task::DISCOVER_LOANS); break;
    case Progress::SELL_SECURITIES:
        switchTask(Task::SELL_SECURITIES, Task::BUY_SECURITIES);
        if (views.openBuilding() == BuildingId::STOCK)
            views.markElement({.target = views.getStockIndicatorCoords(),
                               .radius = 120,
                               .text = Texts::INSTRUCTION_STOCK,
                               .closeOnTap = true});
        break;
    case Progress::DISCOVER_HOF:
        switchTask(Task::DISCOVER_HOF, Task::SELL_SECURITIES);
        leadOutOfScreen();
        break;
    case Progress::DISCOVER_CHALLENGES: beginChallenges(); break;
    case Progress::DISCOVER_SUMMARY:
        tasks.removeByType(Task::DISCOVER_HOF);
        views.markElement(
            {.target = views.getAvatarButtonCoords(), .radius = 110, .text = Texts::INSTRUCTION_SUMMARY});
        break;
    // isStepDone() has no case for this step: only the callback moves it on.
    case Progress::DISCOVER_LOTTERY: views.showTutorialFinished(guard([this] { advance(); })); break;
    case Progress::DISCOVER_HISTORY:
        tasks.add(Task::DISCOVER_HISTORY);
        // Nothing is awaited here; the task stays in the list while the tutorial goes on.
        advance();
        break;
    default: break;
    }
}

void Tutorial::watchProgress(Cause cause) {
    // The hall of fame step ends in the callback of its mark, so it never reaches isStepDone(). In
    // the summary step an opened screen is only noted, and the test waits for a close.
    if (step() == Progress::DISCOVER_HOF)
        introduceHallOfFame();
    else if (step() == Progress::DISCOVER_SUMMARY && cause == Cause::SCREEN_OPEN)
        settingsScreenOpened |= views.openBuilding() == BuildingId::SETTINGS;
    else if (isStepDone(cause))
        advance();
}

bool Tutorial::isStepDone(Cause cause) const {
    const Data& data = player().data();
    switch (step()) {
    case Progress::GET_FIRST_JOB: return data.salary != 0;
    case Progress::TAP_WORK: return data.xp > 0;
    case Progress::EARN_20_DOLLARS: return data.cash() >= 20;
    // The level alone is not enough: a course that is still running holds the step back.
    case Progress::FINISH_PRIMARY_SCHOOL: return data.eduLevel > 0 && !data.eduActive;
    case Progress::GET_LEVEL_2_JOB: return !Positions::isInGroup(data.position, EducationType::BASIC, 0);
    case Progress::FINISH_SECONDARY_SCHOOL: return data.eduLevel > 1 && !data.eduActive;
    case Progress::ENTER_SHOP: return cause == Cause::SCREEN_CLOSE;
    case Progress::BUY_PRESTIGE_ITEM: return player().getTotalPrestige() > 0;
    case Progress::GET_LEVEL_3_JOB: return Positions::isInGroup(data.position, EducationType::BASIC, 2);
    case Progress::BUY_INVESTMENT: return player().hasInvestments();
    case Progress::BUY_SECURITIES: return player().hasSecurities();
    case Progress::SELL_SECURITIES: return !player().hasSecurities();
    case Progress::DISCOVER_CHALLENGES: return !player().hasChallengeToClaim();
    // Any close will do once the settings have been open. The flag is not part of the record, so a
    // game started again at this step needs the settings opened again.
    case Progress::DISCOVER_SUMMARY: return cause == Cause::SCREEN_CLOSE && settingsScreenOpened;
    // Only the first generation moves on from here; later ones stay at this step.
    case Progress::END: return data.generation == 1;
    default: return false;
    }
}

void Tutorial::advance(int steps) {
    // Follows getNextStep() instead of adding to the number, and writes the record once at the
    // end. With two steps, the one in between is never stored and so never begins.
    int next = step();
    for (; steps > 0; --steps)
        next = Progress::getNextStep(next);
    player().setAndChange({set(&Data::progress, next)});
}

void Tutorial::switchTask(TaskType raised, TaskType dropped) {
    tasks.add(raised);
    tasks.removeByType(dropped);
}

void Tutorial::leadOutOfScreen(BuildingId wanted) {
    // With the default NONE every open screen gets the mark. On the bare map, or in the wanted
    // building, nothing is shown.
    if (const BuildingId open = views.openBuilding(); open != BuildingId::NONE && open != wanted)
        views.markElement({.target = views.getCloseScreenButtonCoords()});
}

// The step ends when the bank is closed, whether or not the player has looked at the loans.
void Tutorial::beginLoans() {
    switchTask(Task::DISCOVER_LOANS, Task::BUY_INVESTMENT);
    // Until the bank is open this method is its own listener: each screen that opens runs it
    // again, and only the bank gets further.
    if (views.openBuilding() != BuildingId::BANK) {
        addListener(views.mapEvents(), NavEvent::SCREEN_OPEN, &Tutorial::beginLoans);
        return;
    }
    removeListener(views.mapEvents(), NavEvent::SCREEN_OPEN, &Tutorial::beginLoans);
    addListener(views.topBarEvents(), NavEvent::SECTION_CHANGED, &Tutorial::onBankSectionChanged);
    addListener(views.topBarEvents(), NavEvent::SCREEN_CLOSE, &Tutorial::onBankClosed);
    // The bank may already show the loans, so the section is checked once by hand. The listeners
    // must be in place first, because a match takes the section listener off again.
    onBankSectionChanged();
}

void Tutorial::onBankSectionChanged() {
    if (views.openSection() != LOANS_SECTION)
        return;
    // Taken off at the first match, so the hint is shown once however often the player turns the
    // pages.
    removeListener(views.topBarEvents(), NavEvent::SECTION_CHANGED, &Tutorial::onBankSectionChanged);
    views.markElement({.target = views.getCloseScreenButtonCoords(), .text = Texts::INSTRUCTION_LOAN});
}

void Tutorial::onBankClosed() {
    // Still registered if the player never turned to the loans.
    removeListener(views.topBarEvents(), NavEvent::SECTION_CHANGED, &Tutorial::onBankSectionChanged);
    removeListener(views.topBarEvents(), NavEvent::SCREEN_CLOSE, &Tutorial::onBankClosed);
    advance();
}

void Tutorial::introduceHallOfFame() {
    // An existing mark is left alone, which also keeps repeated checks from stacking the
    // introduction.
    if (views.openBuilding() != BuildingId::HOF || views.hasMark())
        return;
    // The callback comes a moment after the tap, in which the introduction may have been shown a second time.
    const auto onRead = guard([this] {
        if (step() == Progress::DISCOVER_HOF)
            advance(player().hasChallengeToClaim() ? 1 : 2);
    });
    views.markElement({.target = {0, 200},
                       .radius = 0,
                       .pulse = false,
                       .text = Texts::INSTRUCTION_HOF,
                       .closeOnTap = true,
                       .closeCallback = onRead});
}

void Tutorial::beginChallenges() {
    // A game taken up again at this step has not come through DISCOVER_HOF, so the task is raised
    // here too. It is dropped in DISCOVER_SUMMARY.
    tasks.add(Task::DISCOVER_HOF);
    if (views.openBuilding() != BuildingId::HOF) {
        addListener(views.mapEvents(), NavEvent::SCREEN_OPEN, &Tutorial::awaitHallOfFame);
        return;
    }
    addListener(views.topBarEvents(), NavEvent::SCREEN_CLOSE, &Tutorial::onHallClosed);
    // The hint goes when the page turns to the challenges, so there it would stay for good.
    if (views.openSection() == CHALLENGES_SECTION)
        return;
    views.markElement({.target = views.getSectionButtonCoords(CHALLENGES_SECTION),
                       .radius = 90,
                       .text = Texts::INSTRUCTION_CHALLENGES});
    addListener(views.topBarEvents(), NavEvent::SECTION_CHANGED, &Tutorial::onHallSectionChanged);
}

void Tutorial::awaitHallOfFame() {
    if (views.openBuilding() != BuildingId::HOF || step() != Progress::DISCOVER_CHALLENGES)
        return;
    // The hall is open by now, so beginChallenges() gets past its early return and does not add
    // this listener again before it is removed.
    beginChallenges();
    removeListener(views.mapEvents(), NavEvent::SCREEN_OPEN, &Tutorial::awaitHallOfFame);
}

void Tutorial::onHallSectionChanged() {
    if (views.openSection() != CHALLENGES_SECTION)
        return;
    views.removeMark();
    removeListener(views.topBarEvents(), NavEvent::SECTION_CHANGED, &Tutorial::onHallSectionChanged);
}

void Tutorial::onHallClosed() {
    removeListener(views.topBarEvents(), NavEvent::SECTION_CHANGED, &Tutorial::onHallSectionChanged);
    removeListener(views.topBarEvents(), NavEvent::SCREEN_CLOSE, &Tutorial::onHallClosed);
    // A challenge is still unclaimed, so the next visit to the hall starts the hint and its
    // listeners afresh.
    if (step() == Progress::DISCOVER_CHALLENGES)
        addListener(views.mapEvents(), NavEvent::SCREEN_OPEN, &Tutorial::awaitHallOfFame);
}

} // namespace brisfolk
