#pragma once

#include "platform/storage/BufferedStorage.h"

#include <memory>

namespace brisfolk {

/// What a `MemoryStorage` has committed. A test that keeps it through `resetProcess`, and hands it to the
/// next storage, has killed the game and started it again.
struct MemoryDisk {
    /// Null when the key is absent.
    Json read(const std::string& object, const std::string& key) const;
    void write(const std::string& object, const std::string& key, const Json& value);

    StoredRows rows;
    int commits = 0;
};

/// The real buffering over a disk in memory. What is still marked when it is destroyed is lost, as in a kill.
class MemoryStorage : public BufferedStorage {
public:
    explicit MemoryStorage(std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>());

    const std::shared_ptr<MemoryDisk> disk;

private:
    void commit(StorageChanges changes) override;
};

} // namespace brisfolk
