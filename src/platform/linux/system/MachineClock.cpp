/*
 * CLOCK_BOOTTIME counts sleep and CLOCK_MONOTONIC does not, so their difference is the sleep since
 * boot. Both game clocks hold back whatever exceeds `sleepCounted`, until `catchUp` raises it.
 */
#include "platform/linux/system/MachineClock.h"

#include <cmath>
#include <ctime>

namespace brisfolk {
namespace {

/// Well above the error of reading two clocks one after the other.
constexpr double SHORTEST_SLEEP = 1000;

double millisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double sleepSinceBoot() {
    const double withSleep = millisecondsOf(CLOCK_BOOTTIME);
    return withSleep - millisecondsOf(CLOCK_MONOTONIC);
}

} // namespace

MachineClock::MachineClock()
    : sleepCounted(sleepSinceBoot()), start(millisecondsOf(CLOCK_MONOTONIC) + sleepCounted) {}

// After 5 s awake and 60 s asleep this gives 5000, and 65000 once `catchUp` has run.
double MachineClock::runTimer() const {
    return std::floor(millisecondsOf(CLOCK_MONOTONIC) + sleepCounted - start);
}

double MachineClock::wallClock() const {
    // Differences under a second are taken as reading error, so they do not make the wall clock
    // waver.
    const double uncounted = hasSlept() ? sleepSinceBoot() - sleepCounted : 0;
    return std::floor(millisecondsOf(CLOCK_REALTIME) - uncounted);
}

int MachineClock::timezoneOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Minutes west of UTC: two hours east, 7200 s, becomes -120.
    return static_cast<int>(-local.tm_gmtoff / 60);
}

bool MachineClock::hasSlept() const {
    return sleepSinceBoot() - sleepCounted >= SHORTEST_SLEEP;
}

void MachineClock::catchUp() {
    sleepCounted = sleepSinceBoot();
}

} // namespace brisfolk
