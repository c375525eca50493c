/*
 * Checks the two rankings: the player against fixed opponents, and against the earlier lives in
 * the store. Most tests write lives straight into the store, ask for a ranking and compare places,
 * values and chart limits. Both rankings look at the age of the current life, which is the first
 * record. A finished ranking is kept as a snapshot for a while, so most tests demand a fresh one.
 */
#include "core/managers/history/Ranking.h"

#include "core/utils/LocalStorage.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

class RankingTest : public LifeTest {
protected:
    /// Fills the store with lives that have these assets, the current one first.
    void storeLives(const std::vector<Timeline>& lives) {
        Json& store = storage.edit("store", "store") = Json::array();
        for (const Timeline& assets : lives) {
            // A new element starts as null and turns into nested objects when indexed by key.
            Json& points = store.emplace_back()["history"]["assets"];
            for (const auto& [t, v] : assets)
                points.push_back({{"t", t}, {"v", v}});
        }
    }

    // The flag forces a new ranking; without it a test case could be answered from the previous
    // case's snapshot.
    static const RankingData& rank(Ranking::Type type) { return Ranking::getRanking(type, true); }
};

TEST_F(RankingTest, ThePlayerIsPlacedAmongTheOpponentsAtTheSameAge) {
    // The difference is measured to a neighbouring place. At minute 1, having 100 is 402 behind
    // the 502 above it, and reaching 502 takes first place with a difference of 0. In the fifth
    // case the fall to -800 at 60.4 is ignored and 2000 counts.
    const struct {
        Timeline assets;
        int position;
        double difference;
    } cases[] = {
        {{{0, 0}}, 3, -20},
        {{{0, 0}, {1, 100}}, 2, -402},
        {{{0, 0}, {1, 502}}, 1, 0},
        {{{0, 0}, {60, 420}}, 3, -200},
        {{{60, 2000}, {60.4, -800}}, 1, 2000 - (1605 + 163.0 / 9)},
        {{{0, 0}, {200'000, 35'260'895}}, 1, 300},
    };
    for (const auto& [assets, position, difference] : cases) {
        // The second life is far richer than anyone and must not appear among the opponents.
        storeLives({assets, {{0, 1e9}}});
        const RankingData& ranking = rank(Ranking::OPPONENTS);
        EXPECT_EQ(ranking.playerPosition, position) << difference;
        EXPECT_DOUBLE_EQ(ranking.assetsDifference, difference);
        EXPECT_EQ(ranking.data.at(position - 1).name, "player");
    }
}

TEST_F(RankingTest, EarlierLivesAreCutAtTheCurrentAge) {
    // The current life is 100 minutes old. An earlier life is cut there by interpolation: halfway
    // between 1000 at 90 and 3000 at 110 lies 2000. A life that ended sooner stays whole, and so
    // does one whose points all lie later, but those later points do not stretch the minimum and
    // maximum.
    const struct {
        Timeline earlier;
        Timeline cut;
        double min;
        double max;
    } cases[] = {
        {{{90, 1000}, {110, 3000}, {120, 9000}}, {{90, 1000}, {100, 2000}}, 0, 2000},
        {{{100, 700}, {100.4, -800}}, {{100, 700}, {100, 700}}, 0, 700},
        {{{0, 0}, {40, -800}}, {{0, 0}, {40, -800}}, -800, 50},
        {{{101, -5}, {150, 900}}, {{101, -5}, {150, 900}}, 0, 50},
    };
    for (const auto& [earlier, cut, min, max] : cases) {
        storeLives({{{0, 0}, {100, 50}}, earlier});
        const Json stored = LocalStorage::getStore();
        const RankingData& ranking = rank(Ranking::GENERATIONS);
        const RankingEntry& entry = *std::ranges::find(ranking.data, 1, &RankingEntry::storeIndex);
        EXPECT_EQ(entry.history.assets, cut);
        EXPECT_EQ(entry.value, cut.back().v);
        EXPECT_EQ(std::tuple(ranking.maxTime, ranking.minValue, ranking.maxValue), std::tuple(100, min, max));
        // The cut is made on a copy; ranking must not shorten the stored lives.
        EXPECT_EQ(LocalStorage::getStore(), stored);
    }
}

TEST_F(RankingTest, EntriesRememberTheirPlaceInTheStoreAndTiesKeepIt) {
    storeLives({{{0, 5}}, {{0, 5}}, {{0, 9}}});
    std::vector<std::tuple<int, int, bool>> rows;
    for (const RankingEntry& entry : rank(Ranking::GENERATIONS).data)
        rows.emplace_back(entry.storeIndex, entry.generation, entry.player);
    // Generations count up from the oldest record, which is last in the store, so the current life
    // at index 0 is generation 2. The two lives with 5 keep their store order.
    EXPECT_EQ(rows, (decltype(rows){{2, 0, false}, {0, 2, true}, {1, 1, false}}));
}

TEST_F(RankingTest, AnEntryShowsTheLifeAsItWasAtAnyMinute) {
    LocalStorage::setproperty("sex", "f");
    LocalStorage::setproperty("skin", 30);
    LocalStorage::setproperty("face", "1800000000");
    time.elapsed += 300'000;
    player().setAndChange({set(&Data::residence, 2), set(&Data::itemMid, 1)});

    const RankingEntry& life = rank(Ranking::GENERATIONS).data.at(0);
    EXPECT_EQ(std::tuple(life.sex, life.skin, life.face), std::tuple(Sex::FEMALE, 30, "1800000000"));
    // A value holds from its own minute until the next point: the residence changes at minute 5,
    // so minute 4 still shows 0.
    EXPECT_EQ(valueAt(life.history.residence, 4), 0);
    EXPECT_EQ(valueAt(life.history.residence, 5), 2);
    EXPECT_EQ(valueAt(life.history.itemMid, 6), 1);
    EXPECT_EQ(valueAt(life.history.prestige, 6), 5);
    // Before the first point the answer is 0, even for a level.
    EXPECT_EQ(valueAt(life.history.level, -1), 0);
}

TEST_F(RankingTest, ASnapshotStandsForThirtySecondsButNotIntoTheNextLife) {
    const auto position = [] { return Ranking::getRanking(Ranking::OPPONENTS).playerPosition; };
    EXPECT_EQ(position(), 3);
    player().setAndChange({}, {add(&Data::cash, 1000)});
    // At exactly 30 seconds the old snapshot still stands, although the time to update is already
    // 0; one millisecond more renews it.
    advance(30'000);
    EXPECT_EQ(position(), 3);
    EXPECT_EQ(Ranking::getTimeToUpdate(), 0);
    advance(1);
    EXPECT_EQ(position(), 1);

    LocalStorage::setproperty("_", true, true);
    restart({{"cash", 0}});
    // No time has passed since the restart, so a snapshot carried over would still say 1.
    EXPECT_EQ(position(), 3);
}

TEST_F(RankingTest, MalformedLivesAreRankedWithoutWhatIsMalformed) {
    storage.edit("store", "store") = R"([
        {"sex": 4, "skin": 1e300, "face": [], "history": {"assets": [7, {"t": 2}, {"t": 1e99, "v": 8}]}},
        "no record",
        {"history": {"assets": [{"t": 0, "v": 1e308}], "itemTop": [{"t": 0, "v": 99}], "position": [1, {"t": 0}]}}
    ])"_json;
    // All three lives come to 0 and keep their store order, so the last row is the third life. Its
    // 1e308 does not count and its item 99 is held to 8. With no usable time in the current life,
    // the chart still spans one minute.
    const RankingData& ranking = rank(Ranking::GENERATIONS);
    ASSERT_EQ(ranking.data.size(), 3u);
    EXPECT_EQ(ranking.maxTime, 1);
    EXPECT_EQ(ranking.data[0].face, "default");
    EXPECT_EQ(ranking.data[2].value, 0);
    EXPECT_EQ(valueAt(ranking.data[2].history.itemTop, 1), 8);

    // Even an empty store must give a ranking against the opponents.
    storeLives({});
    EXPECT_FALSE(Ranking::isValid());
    EXPECT_EQ(rank(Ranking::OPPONENTS).playerPosition, 3);
}

} // namespace
} // namespace brisfolk
