#pragma once

#include <functional>
#include <memory>

namespace brisfolk {

/// Registers a step of the next `resetProcess`. Steps run newest first.
void onProcessReset(std::function<void()> step);

/// Forgets every device and all process-wide state, as if the game had been closed and started again.
void resetProcess();

/// Resets the process when it goes.
struct ProcessGuard {
    ProcessGuard() = default;
    ProcessGuard(const ProcessGuard&) = delete;
    ProcessGuard& operator=(const ProcessGuard&) = delete;
    ~ProcessGuard() { resetProcess(); }
};

/// The one `State` of the process, made on first use and dropped by `resetProcess`. Classes of static members
/// keep their state here instead of in static variables.
template <class State>
State& processWide() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        onProcessReset([] { state.reset(); });
    }
    return *state;
}

} // namespace brisfolk
