// brisfolk-notify: shows the notifications that the closed game has left pending, each when it is due, and
// sleeps in between. Its standard input is the file that lists them. It ends when none is left, when the
// user's bus goes, and when that file loses its name, which is how a starting game takes the list back.

#include "platform/linux/notify/DesktopBus.h"
#include "platform/linux/system/FileDescriptor.h"

#include <glib-unix.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/timerfd.h>

#include <algorithm>

namespace brisfolk {
namespace {

constexpr gint64 MICROSECONDS = 1'000'000;

bool listWithdrawn() {
    struct stat status {};
    return fstat(STDIN_FILENO, &status) != 0 || status.st_nlink == 0;
}

/// Lets the descriptor end a sleep of the main context.
void wakeOn(const FileDescriptor& source) {
    const auto drain = [](int descriptor, GIOCondition, void*) -> gboolean {
        char news[1024];
        return read(descriptor, news, sizeof news) != 0;
    };
    g_unix_fd_add(source.get(), G_IO_IN, drain, nullptr);
}

/// On the wall clock, so that it also rings in time after the machine has slept.
void setAlarm(const FileDescriptor& alarm, gint64 moment) {
    const itimerspec setting{
        .it_value = {.tv_sec = moment / MICROSECONDS, .tv_nsec = moment % MICROSECONDS * 1000}};
    timerfd_settime(alarm.get(), TFD_TIMER_ABSTIME, &setting, nullptr);
}

int deliver() {
    const FileDescriptor alarm(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK));
    const FileDescriptor watch(inotify_init1(IN_NONBLOCK));
    if (!alarm.valid() || inotify_add_watch(watch.get(), "/proc/self/fd/0", IN_ATTRIB) < 0)
        return 1;
    wakeOn(alarm);
    wakeOn(watch);

    const DesktopBus bus(DesktopBus::address());
    if (!bus.hasService())
        return 1;
    const auto wanted = [&bus] { return bus.connected() && !listWithdrawn(); };
    for (const DueNotice& notice : readNotices(STDIN_FILENO)) {
        const auto due = static_cast<gint64>(std::clamp(notice.due * 1000, 0.0, 0x1p62));
        setAlarm(alarm, due);
        while (wanted() && g_get_real_time() < due)
            g_main_context_iteration(nullptr, TRUE);
        if (!wanted())
            break;
        bus.show(notice);
    }
    return 0;
}

} // namespace
} // namespace brisfolk

int main() {
    if (!isatty(STDIN_FILENO))
        return brisfolk::deliver();
    g_printerr("brisfolk-notify: The Brisfolk starts this program by itself, when it closes.\n");
    return 2;
}
