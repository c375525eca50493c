// The whole game in a late life with long histories, on the hand-driven clock.

#include "core/data/Textures.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/TopBar.h"
#include "measure/Gauges.h"
#include "measure/IdleGraphics.h"
#include "measure/LongLives.h"
#include "support/game/GameHarness.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace brisfolk {
namespace {

// Milliseconds of game time in one frame, about 16.67.
constexpr double FRAME = 1000.0 / 60;
// Counted in frames, so 20 * SECOND is 1200 of them.
constexpr int SECOND = 60;

struct Place {
    const char* name;
    BuildingId building;
};

// The names become the counters of openScreens, and playLong goes round the list by index.
constexpr std::array<Place, 8> PLACES{{{"stock", BuildingId::STOCK},
                                       {"office", BuildingId::OFFICE},
                                       {"university", BuildingId::UNIVERSITY},
                                       {"fame", BuildingId::HOF},
                                       {"shop", BuildingId::SHOP},
                                       {"agency", BuildingId::EMPLOYMENT_OFFICE},
                                       {"bank", BuildingId::BANK},
                                       {"settings", BuildingId::SETTINGS}}};

/// Whether the driver's share of a frame is done too.
enum class Drawn { NO, YES };

/// The game with its frames drawn, as a window has them drawn.
class Play : public GameHarness {
public:
    // The histories and, for Drawn::NO, the idle graphics are put in place before the game boots,
    // so that it starts with them. Sixty frames are then played, and a benchmark receives a game
    // that is already running.
    explicit Play(Drawn drawn)
        : GameHarness({.record = Saves::late(), .services = false, .beforeBoot = [drawn](StageHarness&) {
                           storeLongLives();
                           if (drawn == Drawn::NO)
                               installDevice<Graphics, IdleGraphics>();
                       }}) {
        frames(SECOND);
    }

    // Moves the game's clock by one frame, renders, and waits in glFinish so that a stopwatch
    // around the call takes in the driver's work. mostDrawCalls only ever rises here, so the
    // benchmarks that report it set it to 0 after their own preparation.
    void frame() {
        fastForward(FRAME);
        renderer.render(stage);
        glFinish();
        mostDrawCalls = std::max(mostDrawCalls, renderer.statistics().drawCalls);
    }

    /// Answers how many milliseconds the longest one took.
    double frames(int count) {
        double longest = 0;
        for (int i = 0; i < count; ++i) {
            const Stopwatch stopwatch;
            frame();
            longest = std::max(longest, stopwatch.milliseconds());
        }
        return longest;
    }

    // Only sets the opening going: the caller must play the frames in which it happens. The
    // settings unfold from the top bar instead of opening as a screen, hence the branch.
    void request(BuildingId building) {
        if (building == BuildingId::SETTINGS)
            shell().topBar().tryExpand();
        else
            shell().openScreen({building});
    }

    // The finger is not lifted again, so the button stays held through the frames that follow. The
    // energy is filled first, so that the press does not meet an empty one.
    void holdWorkButton() {
        player().setAndChange({set(&Data::energy, 1e6)});
        press(whereIsImage(Textures::BUTTON_WORK));
    }

    int mostDrawCalls = 0;
};

void holdWork(benchmark::State& state, Drawn drawn) {
    Play play(drawn);
    play.holdWorkButton();
    play.mostDrawCalls = 0;
    const double xp = player().data().xp;
    double longest = 0;
    for ([[maybe_unused]] auto turn : state) {
        // Work uses up energy. Putting it back before each frame lets the held button go on
        // working to the end of the run.
        player().data().setEnergy(90);
        longest = std::max(longest, play.frames(1));
    }
    // The figure called presses is the xp gained during the loop; 0 would tell that the button was
    // not working.
    state.counters = {
        {"drawCalls", play.mostDrawCalls}, {"longest", longest}, {"presses", player().data().xp - xp}};
}
BENCHMARK_CAPTURE(holdWork, ownTime, Drawn::NO)->Iterations(20 * SECOND)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(holdWork, drawn, Drawn::YES)->Iterations(20 * SECOND)->Unit(benchmark::kMillisecond);

/// A finger drags the first page of a building up and down.
void scrollPage(benchmark::State& state, BuildingId building, Drawn drawn) {
    Play play(drawn);
    play.open(building, 1);
    // The finger goes down and one frame passes before the first move, so that the moves in the
    // loop belong to a drag already begun.
    play.press({240, 650});
    play.frame();
    play.mostDrawCalls = 0;
    double phase = 0;
    for ([[maybe_unused]] auto turn : state) {
        phase += 0.05;
        // The finger swings between 200 and 600, by at most about 10 a frame. A full swing takes
        // 2π / 0.05, some 126 frames or two seconds. The first move, from 650 to just under 600,
        // is the one larger step.
        play.stage.touchMoved({240, 400 + 200 * std::cos(phase)});
        play.frame();
    }
    state.counters["drawCalls"] = play.mostDrawCalls;
}

// A benchmark takes its name from its function, so each page has a function of its own, and the
// targets find it as scrollStock/ownTime.
void scrollStock(benchmark::State& state, Drawn drawn) {
    scrollPage(state, BuildingId::STOCK, drawn);
}
BENCHMARK_CAPTURE(scrollStock, ownTime, Drawn::NO)->Iterations(10 * SECOND)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scrollStock, drawn, Drawn::YES)->Iterations(10 * SECOND)->Unit(benchmark::kMillisecond);

void scrollChallenges(benchmark::State& state, Drawn drawn) {
    scrollPage(state, BuildingId::HOF, drawn);
}
BENCHMARK_CAPTURE(scrollChallenges, ownTime, Drawn::NO)
    ->Iterations(10 * SECOND)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scrollChallenges, drawn, Drawn::YES)
    ->Iterations(10 * SECOND)
    ->Unit(benchmark::kMillisecond);

/// One press with all that the views do about it, but without the frame.
void pressWorkInTown(benchmark::State& state, bool longLives) {
    GameHarness app({.record = Saves::late(), .services = false, .beforeBoot = [longLives](StageHarness&) {
                         if (longLives)
                             storeLongLives();
                     }});
    // Looked up once, outside the stopwatch, and used for each press.
    const Point button = app.whereIsImage(Textures::BUTTON_WORK);
    const double xp = player().data().xp;
    for ([[maybe_unused]] auto turn : state) {
        player().data().setEnergy(90);
        // Only the two touches are timed. The refill of energy before them and the 100 ms of game
        // time after them stay out.
        const Stopwatch stopwatch;
        app.stage.touchBegan(button);
        app.stage.touchEnded(button);
        state.SetIterationTime(stopwatch.milliseconds() / 1000);
        app.fastForward(100);
    }
    state.counters["presses"] = player().data().xp - xp;
}
BENCHMARK_CAPTURE(pressWorkInTown, freshLife, false)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pressWorkInTown, threeLongLives, true)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// For each screen, opened for the first time: the longest frame from the tap to the end of the sweep. The
/// screen is built in the first of them.
void openScreens(benchmark::State& state) {
    std::map<std::string, std::vector<double>> longest;
    for ([[maybe_unused]] auto turn : state) {
        // A new game each turn, since a screen opened in an earlier turn would no longer be opened
        // for the first time.
        Play play(Drawn::YES);
        for (const auto& [name, building] : PLACES) {
            // Started before the request, so that first covers the tap together with the frame
            // after it. The sixty frames that follow are timed one by one, and the longest of all
            // is kept.
            const Stopwatch stopwatch;
            play.request(building);
            play.frame();
            const double first = stopwatch.milliseconds();
            longest[name].push_back(std::max(first, play.frames(SECOND)));
            play.closeScreen();
            play.frames(10);
        }
    }
    for (const auto& [name, times] : longest) {
        state.counters[name] = median(times);
        // Compares medians, so one slow turn out of five does not decide it. The first look-up
        // creates the counter at 0, from which the maximum can start.
        state.counters["slowest"] = std::max<double>(state.counters["slowest"], median(times));
    }
}
BENCHMARK(openScreens)->Iterations(5)->Unit(benchmark::kSecond);

/// Without what the allocator holds in reserve, in which a leak could hide.
double memoryInUse() {
    malloc_trim(0);
    return memoryOf(getpid());
}

/// A hundred rounds of ten screens and a restart.
void playLong(benchmark::State& state) {
    Play play(Drawn::YES);
    std::size_t visit = 0;
    for ([[maybe_unused]] auto turn : state) {
        for (int screen = 0; screen < 10; ++screen, ++visit) {
            // The first eight visits of a round open page 1 and the last two page 2. Because visit
            // runs on between rounds, the second starts at the third place: page 2 falls to stock
            // and office in round one, then to university and fame in round two.
            const int page = screen < std::ssize(PLACES) ? 1 : 2;
            play.open(PLACES[visit % PLACES.size()].building, page);
            play.frame();
            play.closeScreen();
        }
        shell().reload();
        play.settle();
        play.frame();
        // Drops what the harness's audio has kept, so that it does not add to the memory from
        // round to round.
        play.audio.forget();
        // Read after the first round, when what is loaded once is already in memory. Later turns
        // find the counter there and leave it, so lastMiB is compared with this early state.
        if (!state.counters.contains("firstMiB"))
            state.counters["firstMiB"] = memoryInUse();
    }
    state.counters["lastMiB"] = memoryInUse();
}
BENCHMARK(playLong)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brisfolk
