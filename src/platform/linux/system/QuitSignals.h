#pragma once

#include "platform/linux/system/FileDescriptor.h"

#include <functional>
#include <thread>

namespace brisfolk {

/// Turns SIGINT, SIGTERM and SIGHUP into an orderly request to quit. A signal handler may do next to nothing,
/// so it only wakes a thread, and that thread passes the request on.
class QuitSignals {
public:
    /// `onSignal` runs on the thread, for the first signal only.
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    FileDescriptor bell;
    std::jthread listener;
};

} // namespace brisfolk
