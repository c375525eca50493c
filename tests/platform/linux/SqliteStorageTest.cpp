/*
 * Checks that SqliteStorage brings values safely from one run to the next, through kills, a full
 * disk and damaged files, and that DataFolder lets in one game at a time. Edits stay in memory
 * until a timer, a flush or the destructor has them written. The tests therefore look at the file
 * through a second Database, which sees only what has been committed. Most tests then open a new
 * storage on the same folder, as the next run would.
 */
#include "platform/linux/storage/SqliteStorage.h"

#include "platform/linux/StartupError.h"
#include "platform/linux/storage/DataFolder.h"
#include "support/RuntimeTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace brisfolk {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// While it lives, no file of this process can grow beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t fileSize) {
        // Without this, a write beyond the limit would kill the process instead of failing with an
        // error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered, as a process without privileges could not raise the hard
        // one again.
        const rlimit limit{fileSize, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class SqliteStorageTest : public RuntimeTest {
protected:
    /// What another reader of the file finds now.
    Json onDisk(const std::string& object, const std::string& key) {
        const StoredRows rows = Database(file).readAll();
        // A missing row gives null, so a stored null could not be told from it.
        return rows.contains({object, key}) ? Json::from_cbor(rows.at({object, key})) : Json();
    }

    /// Waits for the thread that writes.
    bool arrives(const std::string& object, const std::string& key) {
        for (int tries = 0; tries < 3000 && onDisk(object, key).is_null(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !onDisk(object, key).is_null();
    }

    TempFolder folder;
    fs::path file = folder.path / "storage.db";
};

TEST_F(SqliteStorageTest, KeepsValuesAndErasuresFromOneRunToTheNext) {
    // The sum is not exactly 0.3 and the photo contains zero bytes, so rounding or text handling
    // on the way would show.
    const Json record = {{"name", "Żaneta"}, {"cash", 0.1 + 0.2}, {"photo", Json::binary({0, 255, 0})}};
    {
        SqliteStorage storage(folder.path);
        storage.edit("lives", "last") = record;
        storage.edit("lives", "gone") = 1;
        // Puts "gone" on disk first, so that the erasure has a row to remove. What follows is left
        // to the destructor to write.
        storage.flush();
        storage.erase("lives", "gone");
        storage.edit("settings", "last") = false;
    }
    SqliteStorage storage(folder.path);
    EXPECT_EQ(*storage.get("lives", "last"), record);
    EXPECT_EQ(*storage.get("settings", "last"), false);
    EXPECT_EQ(storage.get("lives", "gone"), nullptr);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SqliteStorageTest, CommitsWithinASecondHoweverOftenItIsWrittenAndThenRests) {
    SqliteStorage storage(folder.path);
    storage.edit("a", "first") = 1;
    EXPECT_EQ(onDisk("a", "first"), Json());
    // Nine edits, 100 ms apart, take 900 ms. A delay that began anew with each edit would not have
    // run out by then.
    for (int tap = 0; tap < 9; ++tap) {
        storage.edit("b", "taps") = tap;
        advance(100);
    }
    ASSERT_TRUE(arrives("a", "first"));
    EXPECT_NE(onDisk("b", "taps"), Json());

    storage.flush();
    EXPECT_EQ(onDisk("b", "taps"), 8);
    // With nothing left to save, no timer may keep running.
    EXPECT_EQ(nextTimerDue(), std::nullopt);
}

TEST_F(SqliteStorageTest, AKillLosesOnlyWhatWasNotFlushed) {
    const auto play = [&] {
        SqliteStorage storage(folder.path);
        storage.edit("game", "gems") = 200;
        storage.flush();
        storage.edit("game", "gems") = 100;
        storage.edit("shop", "bought") = true;
        // No destructor runs after this signal, so the last two edits exist only in the memory
        // that is lost.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(play(), ::testing::KilledBySignal(SIGKILL), "");

    SqliteStorage storage(folder.path);
    EXPECT_EQ(*storage.get("game", "gems"), 200);
    EXPECT_EQ(storage.get("shop", "bought"), nullptr);
}

TEST_F(SqliteStorageTest, AFullDiskIsReportedOnceLeavesNoHalfChangeAndIsRetried) {
    SqliteStorage storage(folder.path);
    {
        // The large value needs twice the space allowed, and the small one from the same flush
        // must not be saved without it.
        const FullDisk full(200'000);
        storage.edit("a", "small") = 1;
        storage.edit("z", "large") = std::string(400'000, 'x');
        storage.flush();
        storage.edit("a", "small") = 2;
        storage.flush();
        EXPECT_EQ(onDisk("a", "small"), Json());
    }
    // Nothing flushes or advances the clock here, so the storage has to try again by itself once
    // there is room.
    ASSERT_TRUE(arrives("z", "large"));
    EXPECT_EQ(onDisk("a", "small"), 2);
    // Two flushes have failed, but there is only one warning.
    EXPECT_THAT(system.warnings, ElementsAre(HasSubstr("cannot save to " + file.string())));
}

TEST_F(SqliteStorageTest, ADamagedDatabaseIsKeptAsItWasAndANewOneBegins) {
    // The temporary storage goes at the end of this statement and writes the file.
    SqliteStorage(folder.path).edit("game", "player") = std::string(20'000, 'p');
    const std::string sound = contentsOf(file);
    // The file is replaced by plain text, cut to half its length, or left whole but for 64 bytes
    // from offset 4096 on.
    const std::string damages[] = {"this is no database at all", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 64, 64, '\xff')};
    int number = 0;
    for (const std::string& damaged : damages) {
        std::ofstream(file, std::ios::binary) << damaged;
        system.warnings.clear();
        // The number rises from 1 to 3, so a later copy does not replace an earlier one.
        const std::string kept = file.string() + ".damaged-" + std::to_string(++number);

        SqliteStorage storage(folder.path);
        EXPECT_EQ(storage.get("game", "player"), nullptr);
        storage.edit("game", "player") = "new";
        storage.flush();
        EXPECT_EQ(onDisk("game", "player"), "new");
        // Compares inside EXPECT_TRUE, so that a failure prints the name and not the bytes of both
        // files.
        EXPECT_TRUE(contentsOf(kept) == damaged) << kept;
        EXPECT_THAT(system.warnings, ElementsAre(HasSubstr(kept)));
    }
}

TEST_F(SqliteStorageTest, ADamagedValueCostsNoOtherAndIsKeptInACopy) {
    // In CBOR 0x65 announces a text of five bytes, and only two follow.
    const StoredBytes truncated = {0x65, 'a', 'b'};
    Database(file).write({{{"game", "player"}, Json::to_cbor("sound")}, {{"store", "photo"}, truncated}});
    // The second run must not find the damage again, so the single warning and the single copy are
    // from the first.
    for (int run = 0; run < 2; ++run) {
        SqliteStorage storage(folder.path);
        EXPECT_EQ(*storage.get("game", "player"), "sound");
        EXPECT_EQ(storage.get("store", "photo"), nullptr);
    }
    const std::string kept = file.string() + ".damaged-1";
    EXPECT_THAT(system.warnings, ElementsAre(HasSubstr(kept)));
    EXPECT_EQ(Database(kept).readAll().at({"store", "photo"}), truncated);
}

TEST_F(SqliteStorageTest, TheDataFolderIsPrivateAndHoldsOneGameAtATime) {
    const fs::path path = folder.path / "share/brisfolk";
    {
        const DataFolder first(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<StartupError>(HasSubstr("already running")));
        // The lock leaves no file behind in the folder.
        EXPECT_TRUE(fs::is_empty(path));
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST_F(SqliteStorageTest, APlaceThatCannotBeUsedIsAnErrorAtTheStart) {
    std::ofstream(folder.path / "file") << "in the way";
    EXPECT_THAT([&] { DataFolder{folder.path / "file"}; }, ThrowsMessage<StartupError>(HasSubstr("/file")));
    // A folder now stands where the database should be.
    fs::create_directory(file);
    EXPECT_THAT([&] { SqliteStorage{folder.path}; }, ThrowsMessage<StartupError>(HasSubstr("storage.db")));
}

} // namespace
} // namespace brisfolk
