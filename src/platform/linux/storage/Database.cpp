#include "platform/linux/storage/Database.h"

#include "platform/linux/system/FileDescriptor.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>

namespace brisfolk {
namespace {

int check(sqlite3* connection, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return code;
    // With no room for the journal's index, SQLite only speaks of an I/O error.
    if (code == SQLITE_IOERR && sqlite3_system_errno(connection) == ENOSPC)
        throw DatabaseError("the disk is full", false);
    // The statements are fixed, so a plain error means that the file's format or table is not ours.
    throw DatabaseError(sqlite3_errmsg(connection),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

/// One SQL statement. What is bound to it must outlive its steps.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        check(connection, sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void bind(int place, const std::string& text) {
        check(connection, sqlite3_bind_text(handle, place, text.c_str(), -1, SQLITE_STATIC));
    }
    void bind(int place, const StoredBytes& bytes) {
        check(connection, sqlite3_bind_blob64(handle, place, bytes.data(), bytes.size(), SQLITE_STATIC));
    }

    /// True while there is a row to read.
    bool step() { return check(connection, sqlite3_step(handle)) == SQLITE_ROW; }

    template <class Bytes>
    Bytes column(int index) {
        const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(handle, index));
        return Bytes(first, first + sqlite3_column_bytes(handle, index));
    }

private:
    sqlite3* connection;
    sqlite3_stmt* handle = nullptr;
};

/// SQLite would make the file readable by everybody, and gives its journal the rights of the file.
void createPrivately(const std::filesystem::path& file) {
    const FileDescriptor made(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    createPrivately(file);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    connection.reset(opened);
    check(opened, code);

    // Closing would otherwise fold the journal into a file that may yet turn out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkIntegrity();
    if (sqlite3_db_readonly(opened, "main") == 1)
        throw DatabaseError("the file is read-only", access(file.c_str(), W_OK) == 0);
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    execute(
        "CREATE TABLE IF NOT EXISTS storage(object TEXT, key TEXT, value BLOB, PRIMARY KEY(object, key))");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

StoredRows Database::readAll() {
    StoredRows rows;
    Statement select(connection.get(), "SELECT object, key, value FROM storage");
    while (select.step())
        rows[{select.column<std::string>(0), select.column<std::string>(1)}] = select.column<StoredBytes>(2);
    return rows;
}

void Database::write(const StorageChanges& changes) {
    try {
        execute("BEGIN IMMEDIATE");
        for (const auto& [key, bytes] : changes)
            writeRow(key, bytes);
        execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::copyTo(const std::filesystem::path& file) {
    createPrivately(file);
    Statement copy(connection.get(), "VACUUM INTO ?");
    copy.bind(1, file.native());
    copy.step();
}

void Database::execute(const char* sql) {
    check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::checkIntegrity() {
    Statement verdict(connection.get(), "PRAGMA integrity_check(1)");
    if (!verdict.step() || verdict.column<std::string>(0) != "ok")
        throw DatabaseError("it fails the integrity check", true);
}

void Database::writeRow(const StorageKey& key, const std::optional<StoredBytes>& bytes) {
    Statement change(connection.get(), bytes ? "INSERT OR REPLACE INTO storage VALUES(?, ?, ?)"
                                             : "DELETE FROM storage WHERE object = ? AND key = ?");
    change.bind(1, key.object);
    change.bind(2, key.key);
    if (bytes)
        change.bind(3, *bytes);
    change.step();
}

} // namespace brisfolk
