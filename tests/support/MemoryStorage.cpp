/*
 * Keeps committed rows in memory as CBOR bytes: a new storage loads whatever the disk holds, and
 * each commit carries the buffered changes back to it.
 */
#include "support/MemoryStorage.h"

#include <nlohmann/json.hpp>

namespace brisfolk {

Json MemoryDisk::read(const std::string& object, const std::string& key) const {
    const auto found = rows.find({object, key});
    return found == rows.end() ? Json() : Json::from_cbor(found->second);
}

void MemoryDisk::write(const std::string& object, const std::string& key, const Json& value) {
    rows[{object, key}] = Json::to_cbor(value);
}

MemoryStorage::MemoryStorage(std::shared_ptr<MemoryDisk> disk) : disk(std::move(disk)) {
    // The parameter of the same name has been moved from and is null, hence this->.
    for (const auto& [key, bytes] : this->disk->rows)
        load(key, bytes);
}

void MemoryStorage::commit(StorageChanges changes) {
    for (auto& [key, bytes] : changes) {
        // A change without bytes is a deletion.
        if (bytes)
            disk->rows[key] = std::move(*bytes);
        else
            disk->rows.erase(key);
    }
    ++disk->commits;
}

} // namespace brisfolk
