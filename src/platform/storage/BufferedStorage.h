#pragma once

#include "platform/runtime/Timer.h"
#include "platform/storage/Storage.h"

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brisfolk {

struct StorageKey {
    std::string object;
    std::string key;

    auto operator<=>(const StorageKey&) const = default;
};

/// A value as it lies on a disk, in CBOR.
using StoredBytes = std::vector<std::uint8_t>;
using StoredRows = std::map<StorageKey, StoredBytes>;
/// What one commit does. A key without bytes is erased.
using StorageChanges = std::map<StorageKey, std::optional<StoredBytes>>;

/// The half of a storage that is the same on every disk: the values in memory, the marks, and the moment to
/// commit them. While nothing is marked, no timer runs.
class BufferedStorage : public Storage {
public:
    /// Leaves the disk the rest of the promised second.
    static constexpr double COMMIT_DELAY = 750;

    ~BufferedStorage() override;

    const Json* get(std::string_view object, std::string_view key) override;
    Json& edit(std::string_view object, std::string_view key) override;
    void erase(std::string_view object, std::string_view key) override;
    void flush() override;

protected:
    BufferedStorage();

    /// Takes in a value from the disk; false, and the key stays absent, when the bytes are not a value.
    bool load(const StorageKey& key, const StoredBytes& bytes);

    /// Begins to write all of `changes` or none of them.
    virtual void commit(StorageChanges changes) = 0;
    /// Returns once every commit so far has been tried.
    virtual void awaitCommits() {}

private:
    void mark(StorageKey key);
    void commitMarked();

    std::map<StorageKey, std::unique_ptr<Json>> values;
    std::set<StorageKey> marked;
    Timer commitTimer;
};

} // namespace brisfolk
