#pragma once

#include "platform/runtime/Scope.h"

#include <functional>
#include <memory>
#include <optional>

namespace brisfolk {

/// A one-shot or repeating timer on the run timer. It stops when it is destroyed, and when its owner ends.
/// Starting it again replaces whatever it was waiting for.
class Timer {
public:
    using Callback = std::function<void()>;

    Timer() = default;
    explicit Timer(const Scope& owner) : owner(&owner) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void once(double milliseconds, Callback callback);
    /// Beats that were missed, because the machine slept or a frame was long, are not made up for.
    void repeat(double milliseconds, Callback callback);
    void everyFrame(Callback callback) { repeat(0, std::move(callback)); }
    void stop();
    bool running() const;

    /// A wait in progress.
    struct Entry;

private:
    const Scope* owner = nullptr;
    std::weak_ptr<Entry> entry;
};

/// Calls back once, unless `owner` has ended by then.
void setTimeout(const Scope& owner, double milliseconds, Timer::Callback callback);

/// Fires the timers that are due, earliest first. One that is started meanwhile waits for the next call.
void runDueTimers();

/// The run timer's value at which the next timer is due.
std::optional<double> nextTimerDue();

} // namespace brisfolk
