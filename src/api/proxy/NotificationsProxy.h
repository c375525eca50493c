#pragma once

#include <string>

namespace brisfolk {

class NotificationService;

/// Schedules and cancels the device's local notifications by id. Making it opens the channel and asks for the
/// permission. On a device without the service it does nothing.
class NotificationsProxy {
public:
    struct Content {
        std::string title;
        std::string message;
    };

    NotificationsProxy();

    /// Replaces the pending notification of that id. `timeout` is in seconds from now.
    void registerNotification(int id, const Content& data, int timeout);
    void cancel(int id);
    void cancelAll();

private:
    NotificationService* service;
};

} // namespace brisfolk
