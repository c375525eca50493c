/*
 * Plays whole runs of the game on an SQLite storage in a temporary folder to show what survives
 * from one run to the next. A run installs its devices, starts the facade and then a life; its
 * destructor takes these down, so the next run on the same folder has nothing but the stored data
 * to go by. Runs therefore must not overlap, and the tests keep them apart by scope.
 */
#include "api/Quibro.h"
#include "platform/linux/storage/SqliteStorage.h"
#include "support/FakeDevices.h"
#include "support/ScriptedHttp.h"
#include "support/TempFolder.h"
#include "support/life/TestLife.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

/// One run of the game, from its start to its normal end, on the real storage.
class GameRun {
public:
    // The life is created last because it starts from the devices and the facade set up above it.
    explicit GameRun(const TempFolder& folder) {
        installDevice<TimeSource, HandClock>();
        installDevice<RandomSource, SeededRandom>();
        installDevice<Http, ScriptedHttp>();
        installDevice<Storage, SqliteStorage>(folder.path);
        startFacade();
        life.emplace();
    }

    ~GameRun() {
        // The life has to go while the process state it was built on still exists.
        life.reset();
        resetProcess();
    }

    // This initializer runs before the constructor's body, so the system device is in place before
    // the others.
    FakeSystem& system = installDevice<System, FakeSystem>();

private:
    // Optional, so that the life can start after the devices and end before the process is reset.
    std::optional<TestLife> life;
};

/// Every field, each away from its default.
Json advancedLife() {
    // Some values are chosen to be hard to store: numbers that need 17 digits, a sum beyond 32
    // bits, a name with an accent, and one worker with and one without the current job fields.
    return Json::parse(R"({
        "cash": -1234.5678901234567, "energy": 57.8, "cashIdleIncome": true, "expances": 9e9, "progress": 19,
        "generation": 2, "discover": "x", "xp": 30000, "xpPenalty": 11, "currentPenalty": 240, "eduLevel": 5,
        "eduActive": true, "eduReadyTime": 251024400.25, "companyLevel": 1, "researchActive": true,
        "researchFinished": true, "researchReadyTime": 251000000, "workerSlot": 9, "managerSlot": 2,
        "salary": 22.5, "salaryExtra": 35, "salaryMultiplier": 2, "position": "d|4|0", "stockLevel": 8,
        "offlineIncome": 250.01, "accountCapacityLevel": 12, "accountEffectivnessLevel": 6, "lotteries": 0,
        "refills": 13, "credits": 5150, "sex": "f", "skin": 60, "face": "1700000000", "itemTop": 1,
        "itemMid": 2, "itemBot": 3, "tops": 4, "mids": 5, "bots": 6, "vehicle": 7, "residence": 8,
        "leisure": 2, "eduType": "d", "companyType": "f", "bonds": [1],
        "securities": [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 42],
        "secBuyPrice": [1.15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2712.58],
        "secBuyAmount": [2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 43], "investments": [8, 7, 6, 5, 4, 3, 2, 1],
        "challenges": [[2, 2, 1, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0],
                       [0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0],
                       [0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 1]],
        "loans": [{"id": 5, "value": 2400, "loss": 0.3}],
        "workers": [{"name": "Zoë Lee", "loss": 0.15000000000000002, "income": 2160, "time": 120, "readyTime": 0},
                    {"name": "Bo Day", "loss": 1, "income": 5760, "time": 240, "readyTime": 251030000.5,
                     "currentIncome": 19008, "currentTime": 43200}],
        "managers": [{"name": "Al Fox", "loss": 2.01, "skills": [1, 2, 4], "params": [31, 2, 10]}]})");
}

TEST(SavedGame, EveryFieldComesBackToTheLastDigit) {
    const TempFolder folder;
    {
        // The block ends this run before the second one opens the same folder.
        const GameRun first(folder);
        ASSERT_TRUE(player().data().load(advancedLife()));
        player().save(true);
    }
    const GameRun second(folder);
    EXPECT_EQ(player().data().capture(), advancedLife());
    EXPECT_TRUE(second.system.warnings.empty());
}

TEST(SavedGame, AValueOutsideATableGivesWayToTheLastGoodStart) {
    const TempFolder folder;
    // The first run leaves 3, the second starts well from it and then leaves 99.
    for (const int vehicle : {3, 99}) {
        const GameRun run(folder);
        // Saving through the facade goes past the player, so the bad value does reach the storage.
        Quibro::save({{"sex", "m"}, {"vehicle", vehicle}});
    }
    const GameRun last(folder);
    // The last run refuses 99, falls back to the 3 of the second run's start and warns once.
    EXPECT_EQ(player().data().vehicle, 3);
    EXPECT_EQ(last.system.warnings.size(), 1);
}

} // namespace
} // namespace brisfolk
