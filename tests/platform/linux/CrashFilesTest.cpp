/*
 * Kills a child process in two ways, by an exception that nobody catches on a second thread and by
 * a stack overflow, and checks what CrashFiles leaves behind. For each case the child starts
 * CrashFiles in a fresh folder and crashes. The parent then reads whatever report lies there.
 */
#include "platform/linux/system/CrashFiles.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace brisfolk {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

void throwOnAThread() {
    std::thread([] { throw std::runtime_error("the sky fell"); }).join();
}

int descend(const volatile char* above) {
    volatile char room[1024] = {*above};
    // The first character is not zero, so the descent has no end, and the addition after the call
    // keeps it from becoming a loop that needs no stack.
    return room[0] ? descend(room) + room[1] : 0;
}

void overflowTheStack() {
    descend("down");
}

TEST(CrashFilesDeathTest, ACrashLeavesAReportNamesItAndEndsInFailure) {
    const struct {
        void (*crash)();
        int signal;
        const char* cause;
    } cases[] = {{throwOnAThread, SIGABRT, "Uncaught error: the sky fell"},
                 {overflowTheStack, SIGSEGV, "Segmentation fault"}};

    for (const auto& [crash, signal, cause] : cases) {
        const TempFolder folder;
        const auto play = [&folder, crash = crash] {
            const rlimit noCoreDump{};
            setrlimit(RLIMIT_CORE, &noCoreDump);
            CrashFiles(folder.path).start("key7", "1.14");
            crash();
        };
        // The statement runs in a child process, so the signal ends only that one.
        EXPECT_EXIT(play(), testing::KilledBySignal(signal), folder.path.string() + "/crash-.*txt");

        std::ostringstream report;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            report << std::ifstream(entry.path()).rdbuf();
        EXPECT_THAT(report.str(), AllOf(HasSubstr("Version: 1.14"), HasSubstr("key7"), HasSubstr(cause),
                                        ContainsRegex("platform_tests\\(.*0x")));
    }
}

} // namespace
} // namespace brisfolk
