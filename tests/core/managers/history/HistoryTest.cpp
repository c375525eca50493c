/*
 * Checks the timelines that a life leaves in local storage: assets, possessions, prestige, job and
 * level, each as points of minute and value. Changes to the player make History write points, and
 * the tests read them back from the store. Assets follow special rules within a minute and for
 * spending, and a bankruptcy rewrites the end of their timeline. The last tests make sure that
 * recording goes on when the stored record is gone or damaged.
 */
#include "core/managers/history/History.h"

#include "core/utils/LocalStorage.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

class HistoryTest : public LifeTest {
protected:
    /// The stored points, each as [t, v].
    static Json timeline(const char* key) {
        Json points = Json::array();
        for (const Json& point : LocalStorage::getproperty("history")->at(key))
            points.push_back({point.at("t"), point.at("v")});
        return points;
    }

    static void earn(double dollars) { player().setAndChange({}, {add(&Data::cash, dollars)}); }
    // Moves the clock without running timers; a test that needs the timer to tick calls advance
    // instead.
    void passMinutes(double minutes) { time.elapsed += minutes * 60'000; }
};

TEST_F(HistoryTest, AssetsKeepTheHighestOfEachMinuteAndCountSpendingBackIn) {
    // 100.5 is rounded to 101 and outlasts the drop to 90 in the same minute.
    earn(100.5);
    player().setAndChange({set(&Data::cash, 90)});
    passMinutes(1);
    // Cash falls to 60, but the 30 spent is counted back in, which gives 90. That 30 stays in the
    // sums of the later minutes.
    earn(-30);
    passMinutes(1);
    // Securities count at their price: 40 cash, 20 in securities and 30 spent make 90. Selling at
    // 1.5 brings in 15, so 55 and 30 make 85.
    player().buySecurities(0, 10, 2);
    passMinutes(1);
    player().sellSecurities(0, 10, 1.5);
    passMinutes(1);
    // Loans are subtracted and offline income is added: 435 - 400 + 30 + 7 = 72.
    player().setAndChange({set(&Data::loans, {{.value = 400}}), set(&Data::offlineIncome, 7)},
                          {add(&Data::cash, 380)});
    EXPECT_EQ(timeline("assets"), "[[0,101],[1,90],[2,90],[3,85],[4,72]]"_json);
}

TEST_F(HistoryTest, PassiveIncomeAloneTakesNoSample) {
    data().investments[0] = 20;
    player().startTimer();
    advance(180'000);
    EXPECT_EQ(timeline("assets").size(), 1u);
}

TEST_F(HistoryTest, GoodsJobsAndLevelsEachHaveTheirTimeline) {
    passMinutes(12);
    player().setAndChange({set(&Data::tops, 3), set(&Data::itemTop, 3)});
    // Within one minute the item's timeline takes the last value, 1, while prestige stays at 3.
    player().setAndChange({set(&Data::itemTop, 1)});
    passMinutes(1);
    player().setNewJob("a|0|0", 0.18, 0);
    player().setAndChange({}, {add(&Data::xp, 320)});
    passMinutes(1);
    // The record must be picked up again after a restart, so the vehicle continues the same
    // timelines.
    restart();
    player().setAndChange({}, {add(&Data::vehicle, 1)});

    EXPECT_EQ(timeline("itemTop"), "[[0,0],[12,1]]"_json);
    EXPECT_EQ(timeline("vehicle"), "[[0,0],[14,1]]"_json);
    EXPECT_EQ(timeline("prestige"), "[[0,0],[12,3],[14,5]]"_json);
    EXPECT_EQ(timeline("position"), R"([[0,""],[13,"a|0|0"]])"_json);
    EXPECT_EQ(timeline("level"), "[[0,1],[13,2]]"_json);
    EXPECT_EQ(timeline("assets"), "[[0,0],[14,0]]"_json);
}

TEST_F(HistoryTest, BankruptcyReplacesWhatCameFromItsAgeOn) {
    for (const double minutes : {99, 1, 1}) {
        passMinutes(minutes);
        earn(5);
    }
    // The points stand at 99, 100 and 101. An age of 100.4 removes the last one, 100 also replaces
    // the point at exactly that minute, and 0 clears everything before writing.
    game().history()->setBankruptcy(-800, 100.4);
    EXPECT_EQ(timeline("assets"), "[[0,0],[99,5],[100,10],[100.4,-800]]"_json);
    game().history()->setBankruptcy(-800, 100);
    EXPECT_EQ(timeline("assets"), "[[0,0],[99,5],[100,-800]]"_json);
    game().history()->setBankruptcy(-200, 0);
    EXPECT_EQ(timeline("assets"), "[[0,-200]]"_json);
}

TEST_F(HistoryTest, AnAvatarWhoseRecordIsLostGetsANewOne) {
    LocalStorage::removeLastRecord();
    restart({{"sex", "f"}, {"skin", 40}, {"generation", 3}, {"cash", 70}});
    Json record = LocalStorage::getStore().at(0);
    EXPECT_EQ(record["history"]["sex"], "f");
    record.erase("history");
    EXPECT_EQ(record, R"({"_":true,"sex":"f","skin":40,"face":"default","generation":3})"_json);
    EXPECT_EQ(timeline("assets"), "[[0,70]]"_json);
}

TEST_F(HistoryTest, RecordingGoesOnInAMalformedHistory) {
    for (const Json& damaged : {"7"_json, "{}"_json, R"({"assets":"x"})"_json, R"({"assets":[3]})"_json,
                                R"({"assets":[{"t":0,"v":"x"}]})"_json}) {
        LocalStorage::setproperty("history", damaged);
        restart({{"cash", 0}});
        earn(5);
        // Looks at the last point alone, as damaged points may still stand before it. The timeline
        // helper needs both keys in each point, so it is used after the bankruptcy has replaced
        // them.
        EXPECT_EQ(LocalStorage::getproperty("history")->at("assets").back().at("v"), 5) << damaged;
        game().history()->setBankruptcy(-200, 0);
        EXPECT_EQ(timeline("assets"), "[[0,-200]]"_json) << damaged;
    }
}

} // namespace
} // namespace brisfolk
