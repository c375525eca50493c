#pragma once

#include <string>
#include <string_view>

namespace brisfolk {

struct NotificationRequest {
    int id = 0;
    std::string title;
    std::string body;
    /// Seconds from now.
    int delay = 0;
    bool vibration = false;
    bool lights = false;
};

/// Local notifications, which call the player back while the game is closed; an optional device.
class NotificationService {
public:
    enum class Authorisation { UNDECIDED, REFUSED, GRANTED };

    virtual ~NotificationService() = default;

    /// Opens the one channel. May throw.
    virtual void setUp(std::string_view channelId, std::string_view channelName) = 0;
    virtual Authorisation authorisation() const = 0;
    virtual void requestAuthorisation() = 0;
    /// Opens the device's notification settings, where it can.
    virtual void openSettings() = 0;

    /// Replaces the pending notification of the same id.
    virtual void schedule(const NotificationRequest& request) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

} // namespace brisfolk
