/*
 * Checks that scheduled notifications are shown once and at the right time, whether the game or
 * the notifier process it leaves behind shows them. The fixture starts a private bus, with dunst
 * printing what it shows to a file, and the tests search that file. Destroying the game hands its
 * notifications over, and starting it again takes them back. The game follows the test's clock and
 * the notifier the real one, so setClock has to line them up.
 */
#include "platform/linux/notify/DesktopNotifications.h"

#include "support/RuntimeTest.h"
#include "support/TempFolder.h"

#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace brisfolk {
namespace {

namespace fs = std::filesystem;

/// Starts no service by itself, so that a test decides whether there is one.
constexpr const char* BUS_CONFIG = R"(<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>
    <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
    </busconfig>)";

std::string contentsOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

bool eventually(const std::function<bool()>& condition) {
    // Waits up to 30 s, 3000 times 10 ms, and then looks a last time.
    for (int attempt = 0; attempt < 3000 && !condition(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

/// How many of the notifiers that this process has started are still running.
int notifiers() {
    // Names that are no process number turn into 0 and are skipped. For a child that still runs
    // waitpid gives 0, for one that has ended its id, and for another's process -1, so notifiers
    // of other programs are not counted. The call also clears away the children that have ended.
    int running = 0;
    for (const fs::path& entry : fs::directory_iterator("/proc"))
        if (const pid_t id = std::atoi(entry.filename().c_str()); id > 0)
            running +=
                contentsOf(entry / "comm") == "brisfolk-notify\n" && waitpid(id, nullptr, WNOHANG) == 0;
    return running;
}

bool notifiersEnd() {
    return eventually([] { return notifiers() == 0; });
}

/// A real bus, with the real dunst on a display of its own.
class DesktopNotificationsTest : public RuntimeTest {
protected:
    DesktopNotificationsTest() {
        setenv("DBUS_SESSION_BUS_ADDRESS", "autolaunch:", 1);
        setClock(0);
    }

    ~DesktopNotificationsTest() override {
        // The session has to end first, as a notifier may still be waiting for a time far off and
        // goes only with its bus.
        endSession();
        EXPECT_TRUE(notifiersEnd());
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    /// Everything in the session ends when its input is closed.
    void startSession(bool withDunst) {
        std::ofstream(folder.path / "bus.conf") << BUS_CONFIG;
        // The wait holds back the address until dunst has taken its name on the bus, and stdbuf
        // makes each line reach the file at once.
        const std::string serve =
            "stdbuf -oL dunst -print >shown & gdbus wait --session org.freedesktop.Notifications;";
        const std::string command =
            "cd '" + folder.path.string() + "' && " + (withDunst ? "xvfb-run -a " : "") +
            "dbus-run-session --config-file=bus.conf -- sh -c '" + (withDunst ? serve : "") +
            " echo $DBUS_SESSION_BUS_ADDRESS >address; cat; kill $!; wait' >/dev/null 2>&1";
        // The "e" closes the pipe in programs started later. If a notifier inherited it, cat would
        // never see its input end.
        session = popen(command.c_str(), "we");
        std::string address;
        // The newline comes last, so an address that is only half written is not taken.
        ASSERT_TRUE(
            eventually([&] { return (address = contentsOf(folder.path / "address")).ends_with('\n'); }));
        address.pop_back();
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }

    void endSession() {
        if (session)
            pclose(std::exchange(session, nullptr));
    }

    /// Puts the game's clock so many milliseconds from the real one, which the notifier goes by.
    void setClock(double offset) {
        const auto real = std::chrono::system_clock::now().time_since_epoch();
        // Takes off the time that the test has already let pass, so that start and elapsed time
        // together give the wanted moment.
        time.wallClockAtStart =
            std::chrono::duration<double, std::milli>(real).count() + offset - time.elapsed;
    }

    void startGame() { game.emplace(folder.path); }
    void schedule(int id, const std::string& title, int delay) {
        game->schedule({id, title, "Zażółć", delay});
    }

    std::size_t timesShown(const std::string& text) const {
        const std::string log = contentsOf(folder.path / "shown");
        std::size_t count = 0;
        // The quotes belong to the search, so only a whole title or body counts, not a part of a
        // longer one.
        for (std::size_t at = 0; (at = log.find(": '" + text + "'", at)) != std::string::npos; ++at)
            ++count;
        return count;
    }

    bool arrives(const std::string& text) const {
        return eventually([&] { return timesShown(text) > 0; });
    }

    TempFolder folder;
    std::optional<DesktopNotifications> game;
    FILE* session = nullptr;
};

TEST_F(DesktopNotificationsTest, ArriveAfterTheGameHasClosedAndThenTheNotifierEnds) {
    startSession(true);
    // Starting the session took real time, so the clocks are lined up again.
    setClock(0);
    startGame();
    schedule(3, "second", 2);
    schedule(1, "replaced", 1);
    schedule(1, "first", 1);
    schedule(2, "cancelled", 1);
    game->cancel(2);
    game.reset();

    EXPECT_TRUE(arrives("first"));
    EXPECT_TRUE(arrives("second"));
    const auto real = std::chrono::system_clock::now().time_since_epoch();
    // The game's clock has stood still since the scheduling, so 2000 ms on from it is the earliest
    // moment for "second".
    EXPECT_GE(real, (std::chrono::duration<double, std::milli>(time.wallClock() + 2000))) << "shown early";
    EXPECT_TRUE(notifiersEnd());
    // All four had this body, so a count of 2 also rules out the replaced and the cancelled one.
    EXPECT_EQ(timesShown("Zażółć"), 2u);

    setClock(0);
    startGame();
    // Goes well past both delays, to show that the next game does not repeat what the notifier has
    // shown.
    advance(10'000);
    game.reset();
    EXPECT_EQ(notifiers(), 0);
    EXPECT_EQ(timesShown("Zażółć"), 2u);
}

TEST_F(DesktopNotificationsTest, AStartingGameTakesThemBackFromTheNotifier) {
    startSession(true);
    startGame();
    schedule(7, "later", 3600);
    for (int restart = 0; restart < 3; ++restart) {
        game.reset();
        EXPECT_TRUE(eventually([] { return notifiers() == 1; }));
        // Waits 0, 100 and 200 ms, so that the game returns to notifiers of different ages.
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * restart));
        startGame();
        EXPECT_TRUE(notifiersEnd());
    }
    // Stops one second short of the 3600, and the next step completes them.
    advance(3'599'000);
    EXPECT_EQ(timesShown("later"), 0u);
    advance(1000);
    EXPECT_TRUE(arrives("later"));
    advance(5000);
    EXPECT_FALSE(nextTimerDue());

    schedule(7, "never", 3600);
    game.reset();
    // The session ends with the test, and the notifier has to go with it.
}

TEST_F(DesktopNotificationsTest, LeaveNoProcessWithoutABusOrAService) {
    std::ofstream(folder.path / "notifications.json") << R"([{"id": "damaged"}])";
    for (const char* noBus : {"autolaunch:", "disabled:"}) {
        setenv("DBUS_SESSION_BUS_ADDRESS", noBus, 1);
        startGame();
        schedule(7, "later", 3600);
        game.reset();
        EXPECT_EQ(notifiers(), 0) << noBus;
    }

    startSession(false);
    startGame();
    game.reset();
    EXPECT_TRUE(notifiersEnd());
    // This last game scheduled nothing itself: "later" has come through the file from the games
    // before it and is kept for another start.
    EXPECT_NE(contentsOf(folder.path / "notifications.json").find("later"), std::string::npos);
    EXPECT_TRUE(system.warnings.empty());
}

} // namespace
} // namespace brisfolk
