/*
 * Keeps the pending notices and a timer set for the earliest. Changes go through `onChanged`,
 * which sets that timer again and plans a save. When it rings, `showDue` takes out the due notices
 * and gives copies to a thread that speaks to the bus. The constructor takes over the file of the
 * last run, and the destructor writes it anew and hands it to the notifier.
 */
#include "platform/linux/notify/DesktopNotifications.h"

#include "platform/linux/notify/DesktopBus.h"
#include "platform/linux/system/FileDescriptor.h"
#include "platform/linux/system/Futures.h"
#include "platform/runtime/System.h"

#include <fcntl.h>
#include <spawn.h>

#include <algorithm>
#include <csignal>
#include <fstream>

namespace brisfolk {
namespace {

namespace fs = std::filesystem;

/// Only a kill can lose what waits for this.
constexpr double SAVE_DELAY = 2000;

double now() {
    return device<TimeSource>().wallClock();
}

/// Starts the program beside this one, in a session of its own, with nothing of the game's but the list.
void startNotifier(const fs::path& list) {
    std::error_code ignored;
    // A game at /opt/game/brisfolk starts /opt/game/brisfolk-notify.
    std::string program = fs::read_symlink("/proc/self/exe", ignored).replace_filename("brisfolk-notify");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, list.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    // The child carries these actions out in order. This one follows the opening of `list`, so
    // that a relative path is still resolved from the game's folder.
    posix_spawn_file_actions_addchdir_np(&files, "/");

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    // The child would otherwise inherit the signals that this thread blocks.
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    char* const arguments[] = {program.data(), nullptr};
    if (posix_spawn(nullptr, program.c_str(), &files, &attributes, arguments, environ) != 0)
        device<System>().warn("no notifications while the game is closed: cannot start " + program);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
}

} // namespace

DesktopNotifications::DesktopNotifications(const fs::path& dataFolder)
    : file(dataFolder / "notifications.json") {
    const FileDescriptor list(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!list.valid())
        return;
    pending = readNotices(list.get());
    // Taking the name away brings the link count to 0, by which a running notifier knows to end.
    unlink(file.c_str());
    takeDue();
    onChanged();
}

DesktopNotifications::~DesktopNotifications() {
    // Comes first, because the notifier opens the file by name as its standard input.
    save();
    if (!pending.empty() && !DesktopBus::address().empty())
        startNotifier(file);
}

void DesktopNotifications::schedule(const NotificationRequest& request) {
    // Done even when the new request is dropped below, so an id has at most one pending notice.
    cancel(request.id);
    if (request.delay <= 0)
        return;
    // The delay is in seconds: 90 falls due 90,000 ms from now.
    pending.push_back({request.id, now() + request.delay * 1000.0, request.title, request.body});
    onChanged();
}

void DesktopNotifications::cancel(int id) {
    if (std::erase_if(pending, [id](const DueNotice& notice) { return notice.id == id; }) > 0)
        onChanged();
}

void DesktopNotifications::cancelAll() {
    pending.clear();
    onChanged();
}

DueNotices DesktopNotifications::takeDue() {
    // Moves the waiting notices to the front and answers the rest, both in their old order. At
    // time 500, dues of 300, 900 and 400 leave 900 and take 300 and 400.
    const auto due = std::ranges::stable_partition(
        pending, [](double time) { return time > now(); }, &DueNotice::due);
    DueNotices taken(due.begin(), due.end());
    pending.erase(due.begin(), due.end());
    return taken;
}

void DesktopNotifications::showDue() {
    // Destroying a future from `std::async` waits for its thread, so just the finished ones go
    // here.
    std::erase_if(deliveries, isReady<void>);
    const std::string address = DesktopBus::address();
    // The notices are taken out even without a bus, and are then dropped. The thread works on
    // copies and touches nothing of this object.
    if (const DueNotices due = takeDue(); !due.empty() && !address.empty())
        deliveries.push_back(std::async(std::launch::async, [address, due] {
            const DesktopBus bus(address);
            for (const DueNotice& notice : due)
                bus.show(notice);
        }));
    onChanged();
}

void DesktopNotifications::onChanged() {
    if (pending.empty())
        nextDue.stop();
    else
        nextDue.once(std::ranges::min(pending, {}, &DueNotice::due).due - now(), [this] { showDue(); });
    // A save already planned is left as it is, so a burst of changes shares one write and a steady
    // stream cannot put it off.
    if (!saveSoon.running())
        saveSoon.once(SAVE_DELAY, [this] { save(); });
}

void DesktopNotifications::save() const {
    std::error_code ignored;
    if (pending.empty()) {
        fs::remove(file, ignored);
        return;
    }
    const fs::path draft = fs::path(file) += ".new";
    // The flush brings write errors to light before the test. The rename then replaces the old
    // list in one step, so a reader finds either list whole, and a failed write leaves the old
    // one.
    if (std::ofstream(draft) << encodeNotices(pending) << std::flush)
        fs::rename(draft, file, ignored);
}

} // namespace brisfolk
