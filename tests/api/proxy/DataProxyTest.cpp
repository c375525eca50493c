/*
 * Checks how DataProxy keeps the player's scrambled record through kills and restarts. launch()
 * puts a new storage and a new proxy on the same MemoryDisk, so only what was committed survives.
 * The tests change the record through the store, or write a damaged one straight to the disk, and
 * then compare getData(), the disk and the warnings.
 */
#include "api/proxy/DataProxy.h"

#include "api/Utils.h"
#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string scrambled(const Json& record) {
    return api::Utils::transformObjToSecureString(record);
}

class RecordStore : public RuntimeTest {
protected:
    RecordStore() { launch(); }

    /// Kills the game, with whatever it had not committed, and starts it again. Game time is 1000 at first.
    void launch() {
        installDevice<Storage, MemoryStorage>(disk);
        // The last argument is the soundness check: a record with this member counts as damaged
        // although it unscrambles well.
        store.emplace("Brisfolk", 1000, [](const Json& record) { return !record.contains("unsound"); });
    }

    void play(const Json& members) {
        store->merge(members);
        store->save();
        // save() does not commit by itself; the second that passes here lets the change reach the
        // disk.
        advance(1000);
    }

    void launchWith(const Json& stored) {
        advance(1000);
        disk->write("Brisfolk", "player", stored);
        launch();
    }

    Json onDisk() const {
        return api::Utils::transformSecureStringToObj(disk->read("Brisfolk", "player").get<std::string>());
    }

    const std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>();
    std::optional<DataProxy> store;
};

TEST_F(RecordStore, ForcesOnlyANewRecordToDiskAndMergesEverySave) {
    EXPECT_EQ(onDisk(), (Json{{"_v", 0}}));
    EXPECT_EQ(store->getData(), (Json{{"_v", 0}, {"saveTime", 1000}, {"initTime", 1000}}));

    store->merge({{"cash", 5}, {"xp", 1}});
    store->save();
    EXPECT_EQ(disk->commits, 1);
    advance(60'000);
    play({{"cash", 7}});

    launch();
    // Two saves give _v 2, and 60,000 ms move saveTime, counted in seconds, from 1000 to 1060.
    EXPECT_EQ(store->getData(),
              (Json{{"_v", 2}, {"saveTime", 1060}, {"initTime", 1000}, {"cash", 7}, {"xp", 1}}));
    EXPECT_TRUE(system.warnings.empty());
}

TEST_F(RecordStore, ClearingInMemoryKeepsTheNamedMembersAndWritesNothing) {
    play({{"cash", 5}, {"credits", 9}});
    const std::array<std::string_view, 2> kept{"credits", "absent"};
    EXPECT_EQ(store->getData(true, kept),
              (Json{{"_v", 0}, {"saveTime", 1001}, {"initTime", 1001}, {"credits", 9}}));
    advance(5000);
    EXPECT_EQ(onDisk()["cash"], 5);
}

TEST_F(RecordStore, ANewCareerCarriesItsValuesInOneCommitAndTheEndedLifeNeverComesBack) {
    play({{"cash", 5}});
    launch();
    advance(1000);
    const int commits = disk->commits;

    store->clearLocalData({{"credits", 9}});
    // The clearing and the carried values share a commit, so no kill can fall between them and
    // lose the credits.
    EXPECT_EQ(disk->commits, commits + 1);
    EXPECT_EQ(onDisk(), (Json{{"_v", 0}, {"credits", 9}}));
    EXPECT_EQ(store->initTime(), 1002);

    launchWith("damaged");
    // No start of the ended life may serve as a fallback, or its cash of 5 would return.
    EXPECT_FALSE(store->getData().contains("cash"));
    EXPECT_EQ(disk->read("Brisfolk", "playerDamaged"), "damaged");
    EXPECT_THAT(system.warnings, ElementsAre(HasSubstr("new life")));
}

TEST_F(RecordStore, SetsEachDamagedTextAsideAndGoesOnFromTheLastGoodStart) {
    play({{"cash", 5}});
    launch();
    play({{"cash", 6}});

    // In turn: a cut text, a failed soundness check, a time out of range, a _v of the wrong type
    // and a value that is no text.
    const std::vector<Json> damages{scrambled({{"cash", 6}}).substr(0, 9), scrambled({{"unsound", true}}),
                                    scrambled({{"initTime", 1e300}}), scrambled({{"_v", "x"}}),
                                    Json::array({1})};
    for (std::size_t index = 0; index < damages.size(); ++index) {
        launchWith(damages[index]);
        // The last good start read 5; the 6 played later stood only in the record that was
        // overwritten.
        EXPECT_EQ(store->getData()["cash"], 5);
        EXPECT_EQ(onDisk()["cash"], 5);
        // Index 0 gives playerDamaged and index 1 playerDamaged2, so earlier damaged texts are not
        // overwritten.
        const std::string key = "playerDamaged" + (index == 0 ? "" : std::to_string(index + 1));
        EXPECT_EQ(disk->read("Brisfolk", key), damages[index]);
        EXPECT_THAT(system.warnings.at(index), HasSubstr(key));
    }

    launchWith("");
    EXPECT_EQ(store->getData()["cash"], 5);
}

} // namespace
} // namespace brisfolk
