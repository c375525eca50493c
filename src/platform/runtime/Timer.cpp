/*
 * Runs the timers from one process-wide list, which owns the entries and their callbacks; a
 * `Timer` has only a weak pointer to its latest entry. Stopping a timer or ending its owner just
 * makes the entry dead, and the next `runDueTimers` sweeps it out.
 */
#include "platform/runtime/Timer.h"

#include "platform/runtime/System.h"

#include <algorithm>
#include <vector>

namespace brisfolk {

struct Timer::Entry {
    double due = 0;
    std::optional<double> period;
    Callback callback;
    // Absent when there is no owner; an empty weak pointer would count as expired and kill the
    // timer.
    std::optional<std::weak_ptr<const void>> ownerLife;
    bool stopped = false;

    bool live() const { return !stopped && !(ownerLife && ownerLife->expired()); }
};

namespace {

struct Schedule {
    std::vector<std::shared_ptr<Timer::Entry>> entries;
};

std::shared_ptr<Timer::Entry> schedule(const Scope* owner, double wait, Timer::Callback callback) {
    auto entry = std::make_shared<Timer::Entry>();
    // A negative or NaN wait counts as zero.
    entry->due = runTimer() + (wait > 0 ? wait : 0);
    entry->callback = std::move(callback);
    if (owner)
        entry->ownerLife = owner->lifeToken();
    processWide<Schedule>().entries.push_back(entry);
    return entry;
}

void fire(Timer::Entry& entry, double now) {
    if (entry.period) {
        const double onBeat = entry.due + *entry.period;
        // With a period of 100 and a due time of 1000, firing at 1030 gives 1100, which keeps the
        // beat; firing at 1250 gives 1350.
        entry.due = onBeat > now ? onBeat : now + *entry.period;
    } else {
        // Done before the call, so a one-shot timer no longer counts as running inside its own
        // callback.
        entry.stopped = true;
    }
    entry.callback();
}

} // namespace

void Timer::once(double milliseconds, Callback callback) {
    stop();
    entry = schedule(owner, milliseconds, std::move(callback));
}

void Timer::repeat(double milliseconds, Callback callback) {
    once(milliseconds, std::move(callback));
    // The schedule holds the new entry, so the lock cannot come back null.
    entry.lock()->period = milliseconds;
}

void Timer::stop() {
    if (const auto held = entry.lock())
        held->stopped = true;
}

bool Timer::running() const {
    const auto held = entry.lock();
    return held && held->live();
}

void setTimeout(const Scope& owner, double milliseconds, Timer::Callback callback) {
    schedule(&owner, milliseconds, std::move(callback));
}

void runDueTimers() {
    auto& entries = processWide<Schedule>().entries;
    std::erase_if(entries, [](const auto& entry) { return !entry->live(); });

    const double now = runTimer();
    // A separate list, because callbacks may start timers and so grow `entries`. Inserting at the
    // upper bound keeps entries with equal due times in the order they were started.
    std::vector<std::shared_ptr<Timer::Entry>> due;
    for (const auto& entry : entries)
        if (entry->due <= now)
            due.insert(std::ranges::upper_bound(due, entry->due, {}, &Timer::Entry::due), entry);
    for (const auto& entry : due)
        if (entry->live())
            fire(*entry, now);
}

std::optional<double> nextTimerDue() {
    std::optional<double> next;
    for (const auto& entry : processWide<Schedule>().entries)
        if (entry->live() && (!next || entry->due < *next))
            next = entry->due;
    return next;
}

} // namespace brisfolk
