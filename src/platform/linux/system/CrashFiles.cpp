#include "platform/linux/system/CrashFiles.h"

#include "platform/linux/system/FileDescriptor.h"

#include <execinfo.h>
#include <fcntl.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>

namespace brisfolk {
namespace {

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int MAX_FRAMES = 128;

// A signal handler may not allocate, and the heap may be what broke: all that it needs is laid out
// beforehand.
char reportPath[PATH_MAX];
char heading[1024];
char uncaughtError[1024];
/// Where the handler runs when the game's own stack has overflowed.
char spareStack[128 * 1024];
std::atomic_flag reporting;

template <std::size_t SIZE>
void keep(char (&buffer)[SIZE], std::string_view text) {
    buffer[text.copy(buffer, SIZE - 1)] = '\0';
}

void put(int file, std::initializer_list<const char*> texts) {
    for (const char* text : texts)
        if (write(file, text, std::strlen(text)) < 0)
            return;
}

void writeReport(int signal) {
    const FileDescriptor report(open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0600));
    const int file = report.valid() ? report.get() : STDERR_FILENO;
    put(file, {heading, "Signal: ", sigdescr_np(signal), "\n"});
    if (*uncaughtError)
        put(file, {"Uncaught error: ", uncaughtError, "\n"});
    put(file, {"\nStack trace (addr2line -Cfipe PROGRAM OFFSET names a line):\n"});
    void* frames[MAX_FRAMES];
    backtrace_symbols_fd(frames, backtrace(frames, MAX_FRAMES), file);
    if (report.valid())
        put(STDERR_FILENO, {"brisfolk: the game has crashed; the report is ", reportPath, "\n"});
}

void onFatalSignal(int signal) {
    // A second thread that crashes waits for the first to end the process.
    while (reporting.test_and_set())
        pause();
    writeReport(signal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Nothing has been unwound for an error that nobody catches, so the abort's stack is the error's own.
[[noreturn]] void onUncaughtError() {
    try {
        if (const auto error = std::current_exception())
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        keep(uncaughtError, error.what());
    } catch (...) {
        keep(uncaughtError, "of an unknown type");
    }
    std::abort();
}

} // namespace

void CrashFiles::start(std::string_view key, std::string_view version) {
    const std::string run = std::to_string(std::time(nullptr)) + "-" + std::to_string(getpid());
    keep(reportPath, (folder / ("crash-" + run + ".txt")).native());
    keep(heading,
         "Version: " + std::string(version) + "\n" + (key.empty() ? "" : "Key: " + std::string(key) + "\n"));

    // The first trace loads the unwinder, which allocates.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = spareStack, .ss_size = sizeof spareStack};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigfillset(&action.sa_mask);
    for (const int signal : FATAL_SIGNALS)
        sigaction(signal, &action, nullptr);
    std::set_terminate(onUncaughtError);
}

} // namespace brisfolk
