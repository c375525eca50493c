/*
 * Derives game time from a starting value plus what the run timer has counted since, and the
 * avatar's age from that. The run timer counts milliseconds, the stored times seconds.
 */
#include "core/utils/Clock.h"

#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/System.h"

namespace brisfolk {

Clock::Clock(double initTime, double careerStartTime)
    : clockLoadTime(runTimer()), initTime(initTime), playerStartTime(careerStartTime) {}

double Clock::getCurrentTime(bool miliseconds) const {
    const double elapsed = runTimer() - clockLoadTime;
    return miliseconds ? initTime * 1000 + elapsed : initTime + elapsed / 1000;
}

double Clock::getAvatarTime() const {
    return roundHalfUp(getExactAvatarTime());
}

double Clock::getExactAvatarTime() const {
    // One minute of age is 60 seconds of game time.
    return (getCurrentTime() - playerStartTime) / 60;
}

double Clock::getSecondsSince(double time) const {
    const double seconds = roundHalfUp(getCurrentTime() - time);
    return seconds > 0 ? seconds : 0;
}

void Clock::resetRunTime() {
    // Whole seconds only, so that the reading in milliseconds stays exact.
    const double seconds = std::floor((runTimer() - clockLoadTime) / 1000);
    // Both fields advance together, so the reading stays put: after 2750 ms, 2 seconds move over
    // and 750 ms remain.
    initTime += seconds;
    clockLoadTime += seconds * 1000;
}

} // namespace brisfolk
