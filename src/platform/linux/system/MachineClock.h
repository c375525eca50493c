#pragma once

#include "platform/runtime/System.h"

namespace brisfolk {

/// The clocks of this machine. They count the time that it spends asleep, but only from `catchUp` on, so that
/// the game can be paused at the moment it was left and then see the time go by.
class MachineClock : public TimeSource {
public:
    MachineClock();

    double runTimer() const override;
    double wallClock() const override;
    int timezoneOffset() const override;

    /// The machine has slept since the last `catchUp`.
    bool hasSlept() const;
    void catchUp();

private:
    /// How much of the machine's sleep, since it booted, the clocks show.
    double sleepCounted;
    double start;
};

} // namespace brisfolk
