/*
 * Runs Quibro::init against a scripted time server and checks which clock then sets the game time.
 * Each parameter is one reply: a usable one starts a clock that follows run time, and any other
 * leaves the device's clock in charge. Both kinds must complete once, after a single request.
 */
#include "api/Quibro.h"

#include "platform/net/BuiltInTime.h"
#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedHttp.h"

#include <gmock/gmock.h>

namespace brisfolk {
namespace {

struct TimeReply {
    std::optional<std::string> body;
    /// At 10 s of run time; nothing where the device's clock must rule.
    std::optional<double> gameTime;
};

// GoogleTest calls this to print a case's parameter; the cut keeps the reply of 400 nines short.
void PrintTo(const TimeReply& reply, std::ostream* out) {
    *out << reply.body.value_or("error").substr(0, 20);
}

class Handshake : public RuntimeTest, public ::testing::WithParamInterface<TimeReply> {
protected:
    MemoryStorage& storage = installDevice<Storage, MemoryStorage>();
    ScriptedHttp& http = installDevice<Http, ScriptedHttp>();
};

TEST_P(Handshake, SetsTheGameTimeAndCompletesOnce) {
    time.wallClockAtStart = (TIME_SERVER_EPOCH + 50'000) * 1000.0;
    time.offsetMinutes = -60;
    http.scripted.push_back({GetParam().body, 2500});
    std::vector<std::string> steps;
    Scope boot;
    boot.addListener(Quibro::events(), QuibroEvent::INIT_COMPLETE, [&] { steps.push_back("complete"); });
    Quibro::setLog([&](const std::string& line) { steps.push_back(line); });

    Quibro::init([](const Json&) { return true; });
    // One millisecond short of the reply at 2500, so the start must still be pending; the next
    // step reaches 10 s.
    advance(2499);
    EXPECT_FALSE(Quibro::isInited());
    advance(7501);
    EXPECT_THAT(steps, ::testing::ElementsAre("Connecting to server...", "complete"));
    EXPECT_THAT(http.requests, ::testing::ElementsAre(::testing::EndsWith("/time.php")));

    const std::optional<double> served = GetParam().gameTime;
    EXPECT_EQ(Quibro::data().hasServerTime(), served.has_value());
    // 900 served at 2.5 s must read 908 at 10 s; the device's clock gives 50010 less the offset's
    // hour, 46410.
    EXPECT_EQ(Quibro::getCurrentTime(), served.value_or(50'010 - 3600));
    // Moves the wall clock alone, without run time: a served time must stay put, the device's must
    // gain 7 s.
    time.wallClockAtStart += 7000;
    EXPECT_EQ(Quibro::getCurrentTime(), served.value_or(50'017 - 3600));
}

// 2147483648 is still accepted; one more falls back to the device's clock.
INSTANTIATE_TEST_SUITE_P(Replies, Handshake,
                         ::testing::Values(TimeReply{"900", 908}, TimeReply{" +900 and more", 908},
                                           TimeReply{"2147483648", 2147483656}, TimeReply{"2147483649"},
                                           TimeReply{std::string(400, '9')}, TimeReply{"1"},
                                           TimeReply{"-900"}, TimeReply{"noon"}, TimeReply{""},
                                           TimeReply{std::nullopt}));

} // namespace
} // namespace brisfolk
