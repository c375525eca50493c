// The player's own binary and the bare program, each in a process of its own and measured from outside.

#include "Splash.h"
#include "measure/Gauges.h"
#include "measure/Onlooker.h"
#include "measure/Program.h"
#include "platform/linux/storage/SqliteStorage.h"
#include "platform/linux/system/MachineClock.h"
#include "platform/net/BuiltInTime.h"
#include "support/TempFolder.h"
#include "support/game/GameHarness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

namespace brisfolk {
namespace {

using namespace std::chrono_literals;

constexpr int LAUNCHES = 9;
constexpr double PATIENCE_MILLISECONDS = 20'000;
/// By then the splash, the opening scroll and the first notifications have come to rest.
constexpr auto SETTLING = 4s;
/// One period of the stock market.
constexpr auto WATCH = 10s;

/// A row of pixels through the splash's status line.
constexpr Box STATUS_ROW{0, 640, 480, 641};

/// A data folder with that record, saved just now.
class SavedGame {
public:
    explicit SavedGame(Json record) {
        const ProcessGuard process;
        installDevice<TimeSource, MachineClock>();
        const double now = std::stod(builtInTimeReply());
        for (const char* time : {"initTime", "saveTime"})
            record[time] = record[time].get<double>() + now - Saves::NOW;
        SqliteStorage storage(folder.path);
        Saves::store(storage, record);
    }

    Program start() const { return Program({GAME_PROGRAM, "--size", "480x854", "--data-dir", folder.path}); }

private:
    TempFolder folder;
};

template <class Condition>
void waitUntil(Condition condition) {
    for (const Stopwatch stopwatch; !condition(); std::this_thread::sleep_for(2ms))
        if (stopwatch.milliseconds() > PATIENCE_MILLISECONDS)
            throw std::runtime_error("the screen does not show what it should");
}

bool showsAnything(const Onlooker& onlooker) {
    return onlooker.colorsIn(STATUS_ROW).front() != BLACK;
}

bool showsStatusLine(const Onlooker& onlooker) {
    return std::ranges::count(onlooker.colorsIn(STATUS_ROW), Splash::STATUS_COLOR) > 0;
}

/// The status line goes in the frame in which the town is first drawn. The splash's background stays over it
/// for a fixed time more, and then fades.
void launchGame(benchmark::State& state) {
    const Onlooker onlooker;
    std::vector<double> splash, town, fade;
    for ([[maybe_unused]] auto turn : state) {
        const SavedGame saved(Saves::late());
        waitUntil([&] { return !showsAnything(onlooker); });
        const Stopwatch stopwatch;
        const Program game = saved.start();
        waitUntil([&] { return showsAnything(onlooker); });
        splash.push_back(stopwatch.milliseconds());
        waitUntil([&] { return !showsStatusLine(onlooker); });
        town.push_back(stopwatch.milliseconds());
        const Color background = onlooker.colorsIn(STATUS_ROW).front();
        waitUntil([&] { return onlooker.colorsIn(STATUS_ROW).front() != background; });
        fade.push_back(stopwatch.milliseconds());
    }
    state.counters = {{"splash", median(splash)}, {"town", median(town)}, {"fade", median(fade)}};
}
BENCHMARK(launchGame)->Iterations(LAUNCHES)->Unit(benchmark::kMillisecond);

void launchBare(benchmark::State& state) {
    const Onlooker onlooker;
    std::vector<double> firstFrame, memory, resident;
    for ([[maybe_unused]] auto turn : state) {
        waitUntil([&] { return !showsAnything(onlooker); });
        const Stopwatch stopwatch;
        const Program bare({BARE_PROGRAM});
        waitUntil([&] { return showsAnything(onlooker); });
        firstFrame.push_back(stopwatch.milliseconds());
        memory.push_back(memoryOf(bare.id()));
        resident.push_back(residentMemoryOf(bare.id()));
    }
    state.counters = {
        {"firstFrame", median(firstFrame)}, {"MiB", median(memory)}, {"resident", median(resident)}};
}
BENCHMARK(launchBare)->Iterations(LAUNCHES)->Unit(benchmark::kMillisecond);

/// The town left alone with its music playing, and then minimised.
void leaveOpen(benchmark::State& state, const Json& record) {
    const Onlooker onlooker;
    for ([[maybe_unused]] auto turn : state) {
        const SavedGame saved(record);
        const Program game = saved.start();
        std::this_thread::sleep_for(SETTLING);
        state.counters["cpu"] = cpuShareOf(game.id(), WATCH);
        state.counters["MiB"] = memoryOf(game.id());
        state.counters["resident"] = residentMemoryOf(game.id());
        onlooker.minimiseWindow();
        std::this_thread::sleep_for(1s);
        state.counters["cpuMinimised"] = cpuShareOf(game.id(), WATCH);
    }
}
/// No income, no cost of living and full energy.
BENCHMARK_CAPTURE(leaveOpen, still, Saves::newcomer({{"progress", 20}}))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
/// The income rolls, the energy refills, the shares move and the counters count down.
BENCHMARK_CAPTURE(leaveOpen, idle, Saves::late({{"energy", 0}, {"cash", 100}}))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace brisfolk
