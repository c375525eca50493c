/*
 * Serves reads from memory and gathers writes by key until a timer or flush commits them in one
 * batch. Marking records only the key; the value is read and encoded at the commit, so changes
 * made through edit's reference after marking are included. A subclass fills the memory with load
 * and does the writing in commit.
 */
#include "platform/storage/BufferedStorage.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

StorageKey keyOf(std::string_view object, std::string_view key) {
    return {std::string(object), std::string(key)};
}

} // namespace

BufferedStorage::BufferedStorage() = default;
BufferedStorage::~BufferedStorage() = default;

const Json* BufferedStorage::get(std::string_view object, std::string_view key) {
    const auto found = values.find(keyOf(object, key));
    return found == values.end() ? nullptr : found->second.get();
}

Json& BufferedStorage::edit(std::string_view object, std::string_view key) {
    mark(keyOf(object, key));
    auto& value = values[keyOf(object, key)];
    if (!value)
        value = std::make_unique<Json>();
    return *value;
}

void BufferedStorage::erase(std::string_view object, std::string_view key) {
    mark(keyOf(object, key));
    values.erase(keyOf(object, key));
}

void BufferedStorage::flush() {
    commitMarked();
    awaitCommits();
}

bool BufferedStorage::load(const StorageKey& key, const StoredBytes& bytes) {
    try {
        // Decoding comes before the map is touched, so bytes that throw leave no empty entry
        // behind.
        values[key] = std::make_unique<Json>(Json::from_cbor(bytes));
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

void BufferedStorage::mark(StorageKey key) {
    marked.insert(std::move(key));
    // A running timer is not restarted: marks at 0 and 700 ms both commit at 750, so steady
    // writing cannot put the commit off.
    if (!commitTimer.running())
        commitTimer.once(COMMIT_DELAY, [this] { commitMarked(); });
}

void BufferedStorage::commitMarked() {
    commitTimer.stop();
    if (marked.empty())
        return;
    StorageChanges changes;
    for (const StorageKey& key : std::exchange(marked, {})) {
        const Json* value = get(key.object, key.key);
        changes[key] = value ? std::optional(Json::to_cbor(*value)) : std::nullopt;
    }
    commit(std::move(changes));
}

} // namespace brisfolk
