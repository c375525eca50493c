#pragma once

#include "platform/linux/storage/CommitThread.h"
#include "platform/linux/storage/Database.h"

namespace brisfolk {

/// The storage in `storage.db`. It is read whole at the start and afterwards only written. What cannot be
/// read is never overwritten: it is kept under another name, and the user is told where.
class SqliteStorage : public BufferedStorage {
public:
    /// Throws `StartupError` when no database can be kept in `folder`.
    explicit SqliteStorage(const std::filesystem::path& folder);
    ~SqliteStorage() override;

private:
    void commit(StorageChanges changes) override { commits.submit(std::move(changes)); }
    void awaitCommits() override { commits.await(); }

    StoredRows openDatabase();
    void setAside(const std::string& reason);
    void loadValues(const StoredRows& rows);
    bool write(const StorageChanges& changes);

    std::filesystem::path file;
    // Once the constructor has ended, these two belong to the thread of `commits`.
    std::optional<Database> database;
    bool failing = false;
    CommitThread commits{[this](const StorageChanges& changes) { return write(changes); }};
};

} // namespace brisfolk
