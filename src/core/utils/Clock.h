#pragma once

namespace brisfolk {

/// The game clock of one life. Game time is in seconds since the game epoch and follows the run timer, so
/// setting the device's clock while the game runs does not move it.
class Clock {
public:
    /// The game time now, and the avatar's birth.
    Clock(double initTime, double careerStartTime);

    /// Seconds with their fraction, or milliseconds.
    double getCurrentTime(bool miliseconds = false) const;
    /// The avatar's age in whole minutes.
    double getAvatarTime() const;
    /// The same with its fraction, for a moment that is worked out rather than read off the clock.
    double getExactAvatarTime() const;
    /// The whole seconds of an absence that began at `time`; 0 if the clock has gone backwards since.
    double getSecondsSince(double time) const;

    /// Counts on from this moment. Game time keeps its reading.
    void resetRunTime();
    /// The avatar is born at this game time.
    void setCareerStart(double careerStartTime) { playerStartTime = careerStartTime; }

private:
    double clockLoadTime;
    /// Game time at `clockLoadTime`.
    double initTime;
    double playerStartTime;
};

} // namespace brisfolk
