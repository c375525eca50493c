#include "platform/linux/system/QuitSignals.h"

#include <sys/eventfd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace brisfolk {
namespace {

/// A signal handler can reach nothing but a static variable.
std::atomic<int> bellToRing = -1;

void ring(int /*signal*/) {
    const int interruptedError = errno;
    eventfd_write(bellToRing, 1);
    errno = interruptedError;
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) : bell(eventfd(0, EFD_CLOEXEC)) {
    bellToRing = bell.get();
    listener = std::jthread([this, onSignal = std::move(onSignal)](const std::stop_token& stop) {
        eventfd_t rings = 0;
        if (eventfd_read(bell.get(), &rings) == 0 && !stop.stop_requested())
            onSignal();
    });
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, ring);
}

QuitSignals::~QuitSignals() {
    // The handlers stay, and ring nothing: a second signal must not cut the last commit short.
    listener.request_stop();
    eventfd_write(bellToRing.exchange(-1), 1);
}

} // namespace brisfolk
