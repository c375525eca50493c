#include "support/FakeDevices.h"
#include "support/MemoryStorage.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

/// The share of a commit that falls on the game's thread, for a history of so many points.
void encodeHistory(benchmark::State& state) {
    installDevice<TimeSource, HandClock>();
    Storage& storage = installDevice<Storage, MemoryStorage>();
    for (int point = 0; point < state.range(); ++point)
        storage.edit("store", "history").push_back({{"time", point * 60}, {"value", point * 1.37}});
    for ([[maybe_unused]] auto turn : state) {
        storage.edit("store", "history");
        storage.flush();
    }
    resetProcess();
}
BENCHMARK(encodeHistory)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brisfolk
