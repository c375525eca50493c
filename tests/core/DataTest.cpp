/*
 * Tests how Data accrues cash and energy over time, how load() reads a record, and which records
 * isSoundRecord() accepts. load() copes with missing, null and loosely typed members, and the
 * soundness check lets such records pass. It refuses values that lie beyond the tables or
 * contradict each other.
 */
#include "core/Data.h"

#include "core/DataCheck.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using DataTest = LifeTest;

TEST_F(DataTest, CashAndEnergyAccrueWhenRead) {
    EXPECT_EQ(data().energy(), 180);
    data().loans = {{.loss = 0.5}};
    data().setCash(10);
    data().setEnergy(-3);
    advance(30'000);
    // 10 less 30 seconds at a loss of 0.5 is -5. The second read shows that time already settled
    // is not charged twice.
    EXPECT_EQ(data().cash(), -5);
    EXPECT_EQ(data().cash(), -5);
    // Energy also grows from below zero, here by 0.05 a second: -3 + 1.5.
    EXPECT_EQ(data().energy(), -1.5);

    advance(30'000);
    // Drops the 30 seconds just passed, which would have taken another 15 of cash and given 1.5 of
    // energy.
    data().restartRunTime();
    EXPECT_EQ(data().cash(), -5);
    EXPECT_EQ(data().energy(), -1.5);
}

TEST_F(DataTest, LoadsWhatIsThereLeniently) {
    const Json record = Json::parse(R"({
        "xp": 12.5, "refills": null, "lotteries": "4", "skin": 7.9, "eduActive": 1, "eduLevel": true,
        "eduReadyTime": null, "companyType": "", "loans": null, "unknown": [],
        "workers": [null, {"name": "Ann Lee", "time": 120}]})");
    EXPECT_TRUE(isSoundRecord(record));
    data().load(record);

    // xp is rounded, 12.5 to 13, while skin below is cut, 7.9 to 7.
    EXPECT_EQ(data().xp, 13);
    EXPECT_EQ(data().refills, 0);
    EXPECT_EQ(data().lotteries, 4);
    EXPECT_EQ(data().skin, 7);
    EXPECT_TRUE(data().eduActive);
    EXPECT_EQ(data().eduReadyTime, 0);
    EXPECT_EQ(data().companyType, CompanyType::BASIC);
    // The record has no credits, so the starting value stays.
    EXPECT_EQ(data().credits, BuildSettings::STARTING_GEMS);
    // The null before Ann Lee is skipped and leaves no empty worker.
    EXPECT_EQ(data().workers, (std::vector<Worker>{{.name = "Ann Lee", .time = 120}}));

    EXPECT_TRUE(Data::holdsAvatar({{"sex", "f"}}));
    for (const Json& empty : {record, Json{{"sex", ""}}, Json{{"sex", nullptr}}})
        EXPECT_FALSE(Data::holdsAvatar(empty));
}

TEST_F(DataTest, RecordsAtTheEndsOfTheTablesAreSound) {
    EXPECT_TRUE(isSoundRecord(data().capture()));
    // These values have neighbours in the next test that fail: stockLevel 8 is sound and 9 is not,
    // and research may run at companyLevel 2 but not at 3.
    for (const char* text : {
             R"({"eduType": "b", "eduLevel": 7, "eduActive": true, "position": "b|6|0"})",
             R"({"eduType": "d", "eduLevel": 1, "position": "a|5|2"})",
             R"({"companyType": "f", "companyLevel": 3})",
             R"({"companyLevel": 2, "researchActive": true})",
             R"({"cash": -1e12, "energy": -3, "stockLevel": 8, "residence": 8, "progress": 20})",
         })
        EXPECT_TRUE(isSoundRecord(Json::parse(text))) << text;
}

TEST_F(DataTest, AValueThatTheRulesCannotTakeMakesTheRecordDamaged) {
    // Some rows are wrong only in combination or by omission. eduType d is sound with level 1, but
    // not without a level or with level 6, and an active education needs a level too. One manager
    // has two skills but a single param. Text that holds a number can be loaded, yet nan is
    // refused.
    for (const char* text : {
             R"({"vehicle": 99})",
             R"({"itemTop": -1})",
             R"({"xp": 1e300})",
             R"({"cash": "plenty"})",
             R"({"cash": "nan"})",
             R"({"credits": 1e300})",
             R"({"xpPenalty": -1})",
             R"({"xpPenalty": 80, "currentPenalty": 0})",
             R"({"xpPenalty": 81, "currentPenalty": 80})",
             R"({"stockLevel": 9})",
             R"({"workerSlot": 2000000000})",
             R"({"eduReadyTime": 1e300})",
             R"({"sex": "x"})",
             R"({"face": {}})",
             R"({"eduType": "z"})",
             R"({"eduType": "f", "eduLevel": 1})",
             R"({"eduType": "d", "eduLevel": 6})",
             R"({"eduType": "d"})",
             R"({"eduActive": true})",
             R"({"companyType": "ab"})",
             R"({"companyLevel": 4})",
             R"({"companyLevel": 3, "researchActive": true})",
             R"({"position": "a|0|1"})",
             R"({"position": "boss"})",
             R"({"securities": [1, 2, 3]})",
             R"({"secBuyPrice": null})",
             R"({"investments": [0, 0, 0, 0, 0, 0, 0, 5000]})",
             R"({"challenges": [[0, 0, 0, 0, 0]]})",
             R"({"loans": [{"id": 6}]})",
             R"({"workers": [7]})",
             R"({"workers": [{"time": 0}]})",
             R"({"workers": [{"time": 120, "readyTime": 5}]})",
             R"({"managers": [{"skills": [1, 2], "params": [10]}]})",
             R"({"managers": [{"skills": [5], "params": [10]}]})",
             R"({"managers": [{"skills": [3], "params": [1e9]}]})",
         })
        EXPECT_FALSE(isSoundRecord(Json::parse(text))) << text;
}

} // namespace
} // namespace brisfolk
