#pragma once

#include "platform/linux/notify/DueNotice.h"
#include "platform/runtime/Timer.h"
#include "platform/services/NotificationService.h"

#include <filesystem>
#include <future>

namespace brisfolk {

/// Notifications on a Linux desktop, which can show one but cannot schedule it. While the game runs, this
/// object keeps the time. When it goes, it leaves the pending ones in the data folder and starts
/// `brisfolk-notify` on that file; the next game removes the file, which ends that process.
class DesktopNotifications : public NotificationService {
public:
    /// Drops what fell due meanwhile: it has been shown, or the player is back without it.
    explicit DesktopNotifications(const std::filesystem::path& dataFolder);
    ~DesktopNotifications() override;

    /// A desktop has no channels, and asks for no permission.
    void setUp(std::string_view, std::string_view) override {}
    Authorisation authorisation() const override { return Authorisation::GRANTED; }
    void requestAuthorisation() override {}
    void openSettings() override {}

    /// One without a delay tells the player nothing new, and is dropped.
    void schedule(const NotificationRequest& request) override;
    void cancel(int id) override;
    void cancelAll() override;

private:
    /// Removes the notices whose time has come, and answers them.
    DueNotices takeDue();
    void showDue();
    void onChanged();
    void save() const;

    std::filesystem::path file;
    DueNotices pending;
    Timer nextDue;
    Timer saveSoon;
    std::vector<std::future<void>> deliveries;
};

} // namespace brisfolk
