/*
 * Checks the settings and the record store against a storage whose disk outlives it. A test
 * writes, relaunches on the same disk and reads back, so the values have to survive in stored
 * form. Values of the wrong type or shape are also planted directly, to see that reads give
 * nothing and writes still work.
 */
#include "core/utils/LocalSettings.h"
#include "core/utils/LocalStorage.h"
#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

class LocalStores : public RuntimeTest {
protected:
    // Puts a new storage over the same disk once a second has passed, so later reads start from
    // what the disk holds.
    void relaunch() {
        advance(1000);
        installDevice<Storage, MemoryStorage>(disk);
    }

    const std::shared_ptr<MemoryDisk> disk = installDevice<Storage, MemoryStorage>().disk;
};

TEST_F(LocalStores, ASettingOfAnotherKindReadsAsAbsent) {
    LocalSettings::setproperty(LocalSettings::stockMax(3), false);
    disk->write("localSettings", "cvsTime", 14400);
    disk->write("localSettings", "music", "yes");
    disk->write("localSettings", "cvs", Json::array());
    relaunch();

    EXPECT_EQ(LocalSettings::getproperty(Setting<bool>{"stock3"}), false);
    EXPECT_EQ(LocalSettings::getproperty(LocalSettings::CVS_TIME), 14400);
    EXPECT_EQ(LocalSettings::getproperty(LocalSettings::MUSIC), std::nullopt);
    EXPECT_EQ(LocalSettings::getproperty(LocalSettings::CVS), std::nullopt);
    EXPECT_EQ(LocalSettings::getproperty(LocalSettings::stockMax(4)), std::nullopt);
}

TEST_F(LocalStores, KeepTheLastThreeLivesNewestFirst) {
    for (int generation = 0; generation < 4; ++generation) {
        // The third argument opens a new record. Four are opened and three kept, generations 3, 2
        // and 1; removing the last record then drops the newest, so index 0 reads 2.
        LocalStorage::setproperty("_", true, true);
        LocalStorage::setproperty("generation", generation);
    }
    EXPECT_EQ(LocalStorage::getStore().size(), 3);
    LocalStorage::removeLastRecord();
    relaunch();

    EXPECT_EQ(*LocalStorage::getproperty("generation"), 2);
    EXPECT_EQ(*LocalStorage::getproperty("generation", 1), 1);
    EXPECT_EQ(LocalStorage::getproperty("generation", 2), nullptr);
}

TEST_F(LocalStores, AStoreOfTheWrongShapeStillTakesWrites) {
    for (const Json& stored : {Json(), Json("text"), Json::object(), Json::array({7})}) {
        device<Storage>().edit("store", "store") = stored;
        EXPECT_EQ(LocalStorage::getproperty("sex"), nullptr);
        LocalStorage::setproperty("sex", "f");
        EXPECT_EQ(LocalStorage::getStore(), Json::parse(R"([{"sex": "f"}])"));
    }
    // The last that was no list.
    EXPECT_EQ(*device<Storage>().get("store", "storeDamaged"), Json::object());
    EXPECT_EQ(system.warnings.size(), 2U);
}

TEST_F(LocalStores, APhotoComesBackOnlyIfItFitsItsSize) {
    // Four bytes for each pixel, so 2 by 1 needs exactly these eight.
    const FacePhoto photo{2, 1, {255, 1, 2, 3, 0, 4, 5, 6}};
    LocalStorage::openRecordWithPhoto("1700000000", photo);
    LocalStorage::openRecordWithPhoto("1800000000", photo);
    relaunch();
    EXPECT_EQ(LocalStorage::getPhoto("1700000000", 1), photo);
    EXPECT_FALSE(LocalStorage::getPhoto("1700000000", 0));

    // 2 by 2 would need 16 bytes. The two negative sides multiply to a fitting 2, so each side has
    // to be checked and not just the product; 1e300 is beyond any integer.
    for (const char* size : {R"({"width": 2, "height": 2})", R"({"width": -2, "height": -1})",
                             R"({"width": 1e300, "height": 1})", R"({"width": 2})", "7"}) {
        LocalStorage::setproperty("1800000000_size", Json::parse(size));
        EXPECT_FALSE(LocalStorage::getPhoto("1800000000")) << size;
    }
}

} // namespace
} // namespace brisfolk
