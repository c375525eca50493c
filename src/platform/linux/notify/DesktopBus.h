#pragma once

#include "platform/linux/notify/DueNotice.h"

#include <memory>

struct _GDBusConnection; // NOLINT(bugprone-reserved-identifier): the bus library's own name

namespace brisfolk {

/// A connection to the desktop's notification service on the user's D-Bus. It never launches a bus. Its
/// calls wait for their answers, so the game keeps it off the thread that draws.
class DesktopBus {
public:
    /// Empty when the user has no bus. Does not wait.
    static std::string address();

    explicit DesktopBus(const std::string& address);

    /// False without a bus, and once the bus has gone.
    bool connected() const;
    /// The service runs, or the bus knows how to start it.
    bool hasService() const;
    void show(const DueNotice& notice) const;

private:
    std::unique_ptr<_GDBusConnection, void (*)(_GDBusConnection*)> connection;
};

} // namespace brisfolk
