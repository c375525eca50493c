#pragma once

#include "platform/storage/BufferedStorage.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

struct sqlite3;

namespace brisfolk {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The fault lies in the file's contents, and not in the disk or in the user's rights.
    bool damaged;
};

/// The SQLite file with its one table of rows. Every operation may throw `DatabaseError`. One thread at a
/// time may use it.
class Database {
public:
    /// Checks the file, or makes it, readable by the user alone. A damaged file is left exactly as it was.
    explicit Database(const std::filesystem::path& file);

    StoredRows readAll();
    /// One durable transaction.
    void write(const StorageChanges& changes);
    void copyTo(const std::filesystem::path& file);

private:
    void execute(const char* sql);
    void checkIntegrity();
    void writeRow(const StorageKey& key, const std::optional<StoredBytes>& bytes);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace brisfolk
