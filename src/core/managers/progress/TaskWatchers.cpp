/*
 * Compares the player's record with what was seen earlier and raises or drops tasks in the shared
 * TaskList. takeBaseline() has to run before the level, prestige and education watchers, since
 * they measure against the company lock, level and living costs it stores. watchLevel() and
 * watchPrestige() both draw on the same living-cost baseline, so whichever runs first uses up the
 * change. The names in availablePositions keep a job from being announced twice, and
 * watchWorkers() sets a timer that calls it again when the next worker is due.
 */
#include "core/managers/progress/TaskWatchers.h"

#include "core/Player.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/managers/company/Company.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>
#include <utility>

namespace brisfolk {

namespace {

/// The seconds that a finished worker is given before the task appears.
constexpr double WORKER_GRACE = 5;

// While the tutorial leads the player to jobs or courses itself, the watchers keep quiet about them.

bool mayAnnounceJobs(int step) {
    // The ranges compare step numbers, so they hold only while the Progress values keep the order
    // of the tutorial.
    return step <= Progress::EARN_20_DOLLARS || step == Progress::BUY_INVESTMENT ||
           step >= Progress::DISCOVER_HOF;
}

bool mayAnnounceCourses(int step) {
    return step > Progress::FINISH_PRIMARY_SCHOOL && step != Progress::FINISH_SECONDARY_SCHOOL;
}

/// Only one course or research runs at a time.
bool isBusy(const Data& data) {
    return data.eduActive || data.researchActive;
}

bool canEnroll(const Data& data) {
    for (const Course& course : JobsAndEducation::getCurrentCourses()) {
        // The first unfinished course of the player's own type and level settles the answer; later
        // matches are not tried.
        if (!course.isComplete && course.requiredEduType == data.eduType &&
            course.requiredEduLevel == data.eduLevel)
            return course.suitsPosition(data.position);
    }
    return false;
}

} // namespace

void TaskWatchers::takeBaseline() {
    isCompanyLocked = Company::isLocked();
    prevLevel = player().getLevel();
    prevLifeCost = player().getTotalLifeCostLoss();
}

double TaskWatchers::takeLifeCostChange() {
    const double lifeCost = player().getTotalLifeCostLoss();
    // exchange() stores the new total and hands back the old one. A move from 12.50 to 10.00 gives
    // 2.50, as does the way back: the direction is lost, and a second call gives 0.
    return roundToCents(std::abs(lifeCost - std::exchange(prevLifeCost, lifeCost)));
}

void TaskWatchers::watchLevel() {
    const int level = player().getLevel();
    // Anything but a rise gives LEVEL_DOWN, an unchanged level included, so call this only once
    // the level has moved.
    const bool rose = level > std::exchange(prevLevel, level);
    tasks.replace(rose ? Task::LEVEL_UP : Task::LEVEL_DOWN, takeLifeCostChange());
}

// The amount adds up until the player dismisses the task.
void TaskWatchers::watchPrestige() {
    const Task* open = tasks.find(Task::PRESTIGE_RAISED);
    // The open amount is read before replace() runs. With 3 still open and a new change of 2, the
    // task shows 5.
    tasks.replace(Task::PRESTIGE_RAISED, takeLifeCostChange() + (open ? std::get<double>(open->param) : 0));
}

void TaskWatchers::watchJobs() {
    const Data& data = player().data();
    // Returning while the task is open leaves new names unrecorded, so those offers can still be
    // announced once it is gone.
    if (data.xpPenalty != 0 || tasks.find(Task::BETTER_JOB_AVAILABLE) || !mayAnnounceJobs(data.progress))
        return;

    bool foundNew = false;
    for (const JobOffer& offer : game().jobsAndEducation().getCurrentJobOffers()) {
        if (offer.salary <= data.salary || !JobsAndEducation::isPlayerMeetingRequirements(player(), offer))
            continue;
        // Leaves before the name is recorded, so the same job can still count as new later.
        if (data.salary == 0 && data.progress == Progress::GET_FIRST_JOB) {
            tasks.add(Task::GET_FIRST_JOB);
            return;
        }
        // insert() reports true only for a name not seen before. The loop goes on after a hit, so
        // all the better offers found now share one task.
        foundNew |= availablePositions.insert(offer.name).second;
    }
    if (foundNew)
        tasks.add(Task::BETTER_JOB_AVAILABLE, data.salary != 0);
}

void TaskWatchers::onSalary() {
    if (player().data().salary != 0)
        tasks.removeByType(Task::GET_FIRST_JOB);
}

void TaskWatchers::watchEducation() {
    const Data& data = player().data();
    // The flag falls with the first announcement, so the task is raised once per baseline.
    if (isCompanyLocked && player().getEducationStage() == EducationStage::BASIC_COMPLETE) {
        isCompanyLocked = false;
        tasks.add(Task::COMPANY_AVAILABLE);
    }
    if (isBusy(data))
        tasks.removeByType(Task::EDUCATION_AVAILABLE);
    else if (mayAnnounceCourses(data.progress) && canEnroll(data))
        tasks.add(Task::EDUCATION_AVAILABLE);
}

void TaskWatchers::watchResearch() {
    const Data& data = player().data();
    if (data.researchFinished)
        tasks.add(Task::RESEARCH_READY);
    else if (isBusy(data))
        tasks.removeByType(Task::RESEARCH_AVAILABLE);
    else if (!Company::isLocked() && Company::findStartableResearch())
        tasks.add(Task::RESEARCH_AVAILABLE);
}

void TaskWatchers::watchWorkers() {
    // A direct call may come while the timer is pending; stopping it leaves one timer at most.
    checkWorkersTimeout.stop();
    const double now = game().clock().getCurrentTime();
    int ready = 0;
    std::optional<double> soonest;
    for (const Worker& worker : player().data().workers) {
        if (worker.readyTime == 0)
            continue;
        // A worker due exactly now is not ready yet and sets the timer instead.
        if (worker.readyTime < now)
            ++ready;
        else
            soonest = std::min(worker.readyTime, soonest.value_or(worker.readyTime));
    }
    if (ready > 0)
        tasks.add(Task::WORKER_READY, ready > 1);
    // In milliseconds: with now at 100 and the soonest at 130, the check comes after 35 seconds.
    // The grace also puts that check past readyTime, as the strict comparison above needs.
    if (soonest)
        checkWorkersTimeout.once((*soonest - now + WORKER_GRACE) * 1000, [this] { watchWorkers(); });
}

void TaskWatchers::onCVs() {
    if (game().jobsAndEducation().isMaxCVs() && player().data().workerSlot != 0)
        tasks.add(Task::NEW_CVS);
}

void TaskWatchers::checkLoans() {
    if (const auto& loans = player().data().loans; !loans.empty())
        tasks.add(Task::ACTIVE_LOAN, loans.front().value);
}

void TaskWatchers::onLoans() {
    if (player().data().loans.empty())
        tasks.removeByType(Task::ACTIVE_LOAN);
}

void TaskWatchers::onOfflineIncome() {
    if (const double waiting = player().data().offlineIncome; waiting != 0)
        tasks.add(Task::OFFLINE_INCOME, waiting);
    else
        tasks.removeByType(Task::OFFLINE_INCOME);
}

} // namespace brisfolk
