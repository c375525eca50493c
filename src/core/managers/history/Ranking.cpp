/*
 * Builds and keeps the two rankings of lives. A build gathers the lives with the current one in
 * front, takes the age of comparison from that life's last assets point, cuts the other curves
 * there and only then sorts by value. The index before sorting supplies the generation and the
 * place in the store, so those steps cannot swap. Snapshots are reused until they are too old or
 * have been discarded.
 */
#include "core/managers/history/Ranking.h"

#include "core/managers/history/Opponents.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/LocalStorage.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/Process.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace brisfolk {

namespace {

constexpr std::uint32_t PLAYER_COLOR = 0x92C4A9;

RankingData& snapshot(Ranking::Type type) {
    // The type is the index, so the array's size must match the enum.
    return processWide<std::array<RankingData, 2>>()[type];
}

double secondsSince(const RankingData& ranking) {
    // The result is NaN for a snapshot that was never built or was discarded, because its creation
    // time is unset.
    return game().clock().getCurrentTime() - ranking.creationTime;
}

/// Takes only what a ranking shows: the photo stays in the store.
RankingEntry readLife(const Json& record) {
    RankingEntry life;
    if (record.contains("sex") && record["sex"] == "f")
        life.sex = Sex::FEMALE;
    if (record.contains("face") && record["face"].is_string())
        life.face = record["face"].get<std::string>();
    // Clamped while still a double, so a huge stored number cannot wrap in the conversion.
    life.skin = toInt32(std::clamp(storedNumber(record, "skin").value_or(0), 0.0, 100.0));
    const Json none;
    life.history = LifeHistory::fromJson(record.contains("history") ? record["history"] : none);
    return life;
}

/// The current life first.
std::vector<RankingEntry> gatherLives(Ranking::Type type) {
    const Json& store = LocalStorage::getStore();
    const Json none;
    // An empty store still yields a life, with the default look and a single zero for its assets.
    RankingEntry current = readLife(store.empty() ? none : store[0]);
    current.player = true;
    current.name = "player";
    current.color = PLAYER_COLOR;

    std::vector<RankingEntry> lives;
    lives.push_back(std::move(current));
    if (type == Ranking::OPPONENTS) {
        std::ranges::move(makeOpponents(), std::back_inserter(lives));
    } else {
        for (std::size_t i = 1; i < store.size(); ++i)
            lives.push_back(readLife(store[i]));
    }
    return lives;
}

/// Ends a curve at `minute`, between the points on either side. One that starts later stays whole, and the
/// answer is false.
bool cutAt(Timeline& assets, int minute) {
    // The first point later than the minute. If there is none, the curve ended earlier and its
    // last value simply holds.
    const auto beyond = std::ranges::find_if(assets, [&](const auto& point) { return point.t > minute; });
    if (beyond == assets.begin())
        return false;
    if (beyond != assets.end()) {
        const auto& before = *(beyond - 1);
        const int width = toInt32(beyond->t - before.t);
        const int distance = toInt32(minute - before.t);
        // Between 100 at minute 10 and 200 at minute 20, a cut at 14 gives 100 + 100 * 4 / 10 =
        // 140. Points less than a minute apart can have a width of 0, which must not become a
        // divisor.
        const double value = width == 0 ? before.v : before.v + (beyond->v - before.v) * distance / width;
        *beyond = {static_cast<double>(minute), value};
        assets.erase(beyond + 1, assets.end());
    }
    return true;
}

void placePlayer(RankingData& ranking) {
    const auto current = std::ranges::find_if(ranking.data, &RankingEntry::player);
    // Runs after sorting and needs at least two entries. Among 500, 300 and 200, a player with 300
    // is second with a difference of -200, while one with 500 is first with +200.
    const auto neighbour = current == ranking.data.begin() ? current + 1 : current - 1;
    ranking.playerPosition = static_cast<int>(current - ranking.data.begin()) + 1;
    ranking.assetsDifference = current->value - neighbour->value;
}

RankingData build(Ranking::Type type) {
    RankingData ranking{
        .data = gatherLives(type), .maxValue = 1, .creationTime = game().clock().getCurrentTime()};
    // Must precede the sort, while the current life is still in front. The minimum of 1 keeps the
    // time span from being empty.
    ranking.maxTime = std::max(1, toInt32(ranking.data.front().history.assets.back().t));

    const int count = static_cast<int>(ranking.data.size());
    for (int index = 0; index < count; ++index) {
        RankingEntry& entry = ranking.data[index];
        Timeline& assets = entry.history.assets;
        // A life that starts after the compared age leaves the value bounds alone, but is still
        // ranked by its last value.
        if (cutAt(assets, ranking.maxTime)) {
            const auto [lowest, highest] = std::ranges::minmax(assets, {}, &TimePoint<double>::v);
            ranking.minValue = std::min(ranking.minValue, lowest.v);
            ranking.maxValue = std::max(ranking.maxValue, highest.v);
        }
        entry.value = assets.back().v;
        // Three lives, newest first, get the generations 2, 1 and 0.
        entry.generation = count - index - 1;
        entry.storeIndex = index;
    }

    // Stable, so that on equal values the current life, gathered first, stays ahead.
    std::ranges::stable_sort(ranking.data, std::greater(), &RankingEntry::value);
    if (type == Ranking::OPPONENTS)
        placePlayer(ranking);
    return ranking;
}

} // namespace

bool Ranking::isValid() {
    return !LocalStorage::getStore().empty();
}

const RankingData& Ranking::getRanking(Type type, bool forceRefresh) {
    RankingData& ranking = snapshot(type);
    // The test for an empty list is needed besides the age, since an unset creation time gives NaN
    // and NaN is never greater. Rebuilding overwrites the snapshot, so references into its old
    // list of lives become invalid.
    if (forceRefresh || ranking.data.empty() || secondsSince(ranking) > RANKING_VALID_TIME)
        ranking = build(type);
    return ranking;
}

double Ranking::getTimeToUpdate() {
    // A snapshot 12 seconds old gives 18 and one 35 seconds old gives -5.
    return RANKING_VALID_TIME - secondsSince(snapshot(OPPONENTS));
}

void Ranking::discard() {
    snapshot(GENERATIONS) = {};
    snapshot(OPPONENTS) = {};
}

} // namespace brisfolk
