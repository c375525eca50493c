#pragma once

#include "platform/runtime/Device.h"

#include <string>

namespace brisfolk {

/// The machine's two clocks.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Whole milliseconds since the process started. Setting the wall clock does not move it.
    virtual double runTimer() const = 0;
    /// Unix time in milliseconds.
    virtual double wallClock() const = 0;
    /// The minutes that, added to local time, give UTC.
    virtual int timezoneOffset() const = 0;
};

/// The source of all chance in the game.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// Uniform in [0, 1).
    virtual double next() = 0;
};

/// What the machine says about itself, and the small favours that it does.
class System {
public:
    virtual ~System() = default;

    /// The two-letter code of the user's language.
    virtual std::string language() const = 0;
    /// "ARM" or "x86".
    virtual std::string cpuArchitecture() const = 0;
    virtual std::string manufacturer() const = 0;
    virtual bool isDebugger() const = 0;

    virtual void keepAwake() = 0;
    /// Opens an http or https address in the browser; answers false for anything else.
    virtual bool openLink(const std::string& url) = 0;
    /// A line for developers.
    virtual void trace(const std::string& line) = 0;
    /// A line that the user should see, on standard error. Any thread may call this one.
    virtual void warn(const std::string& line) = 0;
};

inline double runTimer() {
    return device<TimeSource>().runTimer();
}

/// Uniform in [0, 1).
inline double randomUnit() {
    return device<RandomSource>().next();
}

} // namespace brisfolk
