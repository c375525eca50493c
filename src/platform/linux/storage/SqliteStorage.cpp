/*
 * Reads the database into the buffer once, while the constructor runs, and from then on only
 * carries changes the other way. A damaged file is moved aside and replaced, while single
 * unreadable rows are copied away and erased. Later commits pass through `commits` to `write`,
 * whose answer decides whether they are kept for another try.
 */
#include "platform/linux/storage/SqliteStorage.h"

#include "platform/linux/StartupError.h"
#include "platform/runtime/System.h"

namespace brisfolk {
namespace {

namespace fs = std::filesystem;

/// The first of storage.db.damaged-1, -2, ... that is free.
fs::path nameForDamaged(const fs::path& file) {
    for (int number = 1;; ++number)
        if (fs::path name = file.string() + ".damaged-" + std::to_string(number); !fs::exists(name))
            return name;
}

} // namespace

SqliteStorage::SqliteStorage(const fs::path& folder) : file(folder / "storage.db") {
    try {
        loadValues(openDatabase());
    } catch (const std::runtime_error& error) {
        throw StartupError("cannot use " + file.string() + ": " + error.what());
    }
}

// The flush needs `commits` alive. That member is declared last and so goes first, while the
// database its thread writes to still exists.
SqliteStorage::~SqliteStorage() {
    flush();
}

StoredRows SqliteStorage::openDatabase() {
    try {
        return database.emplace(file).readAll();
    } catch (const DatabaseError& error) {
        // A full disk or missing rights say nothing against the contents, so the file stays where
        // it is.
        if (!error.damaged)
            throw;
        setAside(error.what());
        return database.emplace(file).readAll();
    }
}

void SqliteStorage::setAside(const std::string& reason) {
    // If only `readAll` failed, the connection is still open and has to be closed before its files
    // move.
    database.reset();
    const fs::path kept = nameForDamaged(file);
    // The main file goes last. Were it moved first and the start cut short, a new database would
    // meet the old journal.
    for (const char* suffix : {"-wal", "-shm", ""})
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, kept.string() + suffix);
    device<System>().warn("the saved game cannot be read (" + reason + "); it is kept as " + kept.string() +
                          ", and a new one begins");
}

void SqliteStorage::loadValues(const StoredRows& rows) {
    StorageChanges erasures;
    std::string names;
    for (const auto& [key, bytes] : rows) {
        if (load(key, bytes))
            continue;
        erasures[key] = std::nullopt;
        names += (names.empty() ? "" : ", ") + key.object + '/' + key.key;
    }
    if (erasures.empty())
        return;
    const fs::path kept = nameForDamaged(file);
    // The copy comes before the erasure: if it throws, the rows are still in place.
    database->copyTo(kept);
    database->write(erasures);
    device<System>().warn("part of the saved game cannot be read (" + names +
                          "); a copy of the whole is kept as " + kept.string());
}

bool SqliteStorage::write(const StorageChanges& changes) {
    try {
        database->write(changes);
        failing = false;
    } catch (const DatabaseError& error) {
        // Warns at the first failure of a series only; a success resets `failing`.
        if (!std::exchange(failing, true))
            device<System>().warn("cannot save to " + file.string() + " (" + error.what() +
                                  "); the game plays on and keeps trying");
    }
    return !failing;
}

} // namespace brisfolk
