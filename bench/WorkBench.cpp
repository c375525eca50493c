#include "api/Quibro.h"
#include "core/managers/history/Ranking.h"
#include "measure/LongLives.h"
#include "support/FakeDevices.h"
#include "support/MemoryStorage.h"
#include "support/ScriptedHttp.h"
#include "support/life/TestLife.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

/// A life with a job, whose record holds every field.
class WorkingLife {
public:
    explicit WorkingLife(bool longLives) {
        installDevice<TimeSource, HandClock>();
        installDevice<RandomSource, SeededRandom>();
        installDevice<System, FakeSystem>();
        installDevice<Http, ScriptedHttp>();
        installDevice<Storage, MemoryStorage>();
        startFacade();
        if (longLives)
            storeLongLives();
        Quibro::save({{"sex", "m"}, {"position", "a|0|0"}, {"salary", 0.18}});
        life.emplace();
        player().save(true);
    }

    ~WorkingLife() {
        life.reset();
        resetProcess();
    }

    /// Every press is the same one: neither the energy runs out nor the level climbs.
    void press() {
        player().data().setEnergy(90);
        player().data().xp = 100;
        player().work();
    }

private:
    std::optional<TestLife> life;
};

/// One press of the work button, with its save and its history sample.
void pressWork(benchmark::State& state, bool longLives) {
    WorkingLife life(longLives);
    for ([[maybe_unused]] auto turn : state)
        life.press();
}
BENCHMARK_CAPTURE(pressWork, freshLife, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pressWork, threeLongLives, true)->Unit(benchmark::kMicrosecond);

/// A press and the game thread's share of the commit that follows it, which comes at most once a second.
void pressWorkAndCommit(benchmark::State& state, bool longLives) {
    WorkingLife life(longLives);
    for ([[maybe_unused]] auto turn : state) {
        life.press();
        device<Storage>().flush();
    }
}
BENCHMARK_CAPTURE(pressWorkAndCommit, freshLife, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pressWorkAndCommit, threeLongLives, true)->Unit(benchmark::kMicrosecond);

/// The two rankings that the hall of fame asks for when it opens.
void rankLongLives(benchmark::State& state) {
    const WorkingLife life(true);
    for ([[maybe_unused]] auto turn : state) {
        benchmark::DoNotOptimize(Ranking::getRanking(Ranking::OPPONENTS, true).maxValue);
        benchmark::DoNotOptimize(Ranking::getRanking(Ranking::GENERATIONS, true).maxValue);
    }
}
BENCHMARK(rankLongLives)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brisfolk
