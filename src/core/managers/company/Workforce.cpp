/*
 * Runs the jobs of the company's workers and lets staff go. A worker's state is not stored but
 * read from readyTime: 0 means idle, a time still ahead means working, and any other means ready
 * to claim. Changes are made on copies of the lists, which go back to the player's record in one
 * setAndChange. Slots are positions in those lists, so they shift when someone before them is
 * fired.
 */
#include "core/managers/company/Workforce.h"

#include "core/Player.h"
#include "core/managers/Notifications.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"

#include <span>

namespace brisfolk {
namespace {

void startJobs(int firstSlot, std::size_t count) {
    std::vector<Worker> workers = player().data().workers;
    // The slot must exist when count is 1. With dynamic_extent the span runs to the end, and an
    // empty list just gives no turns.
    for (Worker& worker : std::span(workers).subspan(firstSlot, count)) {
        // Restarting a job that is running or unclaimed would overwrite the income it has earned.
        if (Workforce::getState(worker) != WorkerState::IDLE)
            continue;
        // Fixed at the start, so a multiplier that changes during the job does not alter its pay
        // or length.
        worker.currentIncome = Workforce::getJobIncome(worker);
        worker.currentTime = Workforce::getJobTime(worker);
        worker.readyTime = game().clock().getCurrentTime() + worker.currentTime;
    }
    player().setAndChange({set(&Data::workers, std::move(workers))});
}

void claimJobs(int firstSlot, std::size_t count) {
    std::vector<Worker> workers = player().data().workers;
    double income = 0;
    for (Worker& worker : std::span(workers).subspan(firstSlot, count)) {
        if (Workforce::getState(worker) != WorkerState::READY)
            continue;
        // Has to come before the reset below, which clears the income and makes the worker idle
        // again.
        income += worker.currentIncome;
        worker.readyTime = worker.currentIncome = worker.currentTime = 0;
    }
    player().setAndChange({set(&Data::workers, std::move(workers))}, {add(&Data::cash, income)});
}

// Takes the staff by value, so the list in the record stays whole until the result is set.
template <class Employee>
std::vector<Employee> without(std::vector<Employee> staff, int slot) {
    staff.erase(staff.begin() + slot);
    return staff;
}

// Reads the list from the record, so it must run after the change is made.
void cancelNoticeIfNobodyIsLeft() {
    if (player().data().workers.empty())
        Notifications::disableNotifications(LocalSettings::WORKER_FINISHED_NOTIFICATION);
}

} // namespace

WorkerState Workforce::getState(const Worker& worker) {
    if (worker.readyTime == 0)
        return WorkerState::IDLE;
    return worker.readyTime > game().clock().getCurrentTime() ? WorkerState::WORKING : WorkerState::READY;
}

bool Workforce::anyWorkerIs(WorkerState state) {
    return std::ranges::count(player().data().workers, state, getState) > 0;
}

bool Workforce::hasFreeManagerSlot() {
    return std::ssize(player().data().managers) < player().data().managerSlot;
}

bool Workforce::hasFreeWorkerSlot() {
    return std::ssize(player().data().workers) < player().getTotalSlots();
}

double Workforce::getJobIncome(const Worker& worker) {
    return worker.income * player().getWorkersIncomeMultiplier() * player().getWorkersWorkMultiplication();
}

double Workforce::getJobTime(const Worker& worker) {
    // The worker's time is in minutes: 30 with a multiplication of 2 gives 3600 seconds. The same
    // factor raises the income.
    return worker.time * player().getWorkersWorkMultiplication() * 60;
}

void Workforce::startJob(int slot) {
    startJobs(slot, 1);
}

void Workforce::startAllJobs() {
    startJobs(0, std::dynamic_extent);
}

void Workforce::claimJob(int slot) {
    claimJobs(slot, 1);
}

void Workforce::claimAllJobs() {
    claimJobs(0, std::dynamic_extent);
}

void Workforce::fireWorker(int slot) {
    player().setAndChange({set(&Data::workers, without(player().data().workers, slot))});
    cancelNoticeIfNobodyIsLeft();
}

void Workforce::fireManager(int slot) {
    const Data& data = player().data();
    std::vector<Worker> workers = data.workers;
    const int slotsLost = data.managers[slot].paramOf(ManagerSkills::EXTRA_WORKER_SLOTS);
    // The total is read while the manager is still in the record, so his slots are taken off here.
    // With 6 in total and 2 lost, 4 stay, and the last of 5 workers goes together with any job he
    // has.
    const int slotsLeft = player().getTotalSlots() - slotsLost;
    // A manager who brings no slots costs no worker, even if the list is already longer than the
    // slots.
    if (slotsLost > 0 && std::ssize(workers) > slotsLeft)
        workers.resize(slotsLeft);
    player().setAndChange(
        {set(&Data::managers, without(data.managers, slot)), set(&Data::workers, std::move(workers))});
    cancelNoticeIfNobodyIsLeft();
}

} // namespace brisfolk
