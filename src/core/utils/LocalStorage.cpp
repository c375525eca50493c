/*
 * Keeps the records of lives as one JSON list in the device's storage, newest at index 0. Reads go
 * through getStore and writes through editStore, and both replace a value that is not a list, so
 * the code after them can rely on an array. The records inside the list are not checked there;
 * each reader tests what it takes out.
 */
#include "core/utils/LocalStorage.h"

#include "api/Console.h"
#include "platform/runtime/Device.h"

#include <nlohmann/json.hpp>

namespace brisfolk {

namespace {

constexpr std::string_view OBJECT = "store";
constexpr std::string_view KEY = "store";
constexpr std::string_view DAMAGED_KEY = "storeDamaged";
constexpr int MAX_PHOTO_SIDE = 4096;

Json& editStore() {
    Json& store = device<Storage>().edit(OBJECT, KEY);
    if (store.is_array())
        return store;
    // Null means that nothing was stored yet, so only a real value of the wrong kind is copied
    // aside before the list is started afresh.
    if (!store.is_null()) {
        device<Storage>().edit(OBJECT, DAMAGED_KEY) = store;
        device<System>().warn("The history of lives is damaged; it is kept as \"" + std::string(DAMAGED_KEY) +
                              "\". Starting a new one.");
    }
    store = Json::array();
    return store;
}

std::string sizeKey(const std::string& face) {
    return face + "_size";
}

/// 0 for anything that is no side of a photo.
int sideOf(const Json& size, std::string_view name) {
    const auto side = size.find(name);
    return side != size.end() && side->is_number() && *side >= 1 && *side <= MAX_PHOTO_SIDE ? side->get<int>()
                                                                                            : 0;
}

} // namespace

const Json& LocalStorage::getStore() {
    const Json* store = device<Storage>().get(OBJECT, KEY);
    // A read can therefore write: without a list in the storage, it creates an empty one.
    return store && store->is_array() ? *store : editStore();
}

const Json* LocalStorage::getproperty(std::string_view propertyName, int index) {
    const Json& store = getStore();
    if (index < 0 || static_cast<std::size_t>(index) >= store.size())
        return nullptr;
    const Json& record = store[index];
    // On a record that is not an object, find gives end, so a damaged record reads as a missing
    // key.
    const auto found = record.find(propertyName);
    return found == record.end() ? nullptr : &*found;
}

void LocalStorage::setproperty(std::string_view propertyName, Json value, bool newObject) {
    if (newObject) {
        Console::log("LocalStorage, setProperty, newObject", propertyName);
        Json& store = editStore();
        store.insert(store.begin(), Json::object());
        // A loop, because the list on the disk may already be longer than the limit.
        while (store.size() > MAX_RECORDS)
            store.erase(MAX_RECORDS);
    }
    editproperty(propertyName) = std::move(value);
}

Json& LocalStorage::editproperty(std::string_view propertyName) {
    // Indexing an empty list appends a null, which then becomes an object; the first write thus
    // needs no record to be opened.
    Json& newest = editStore()[0];
    if (!newest.is_object())
        newest = Json::object();
    return newest[propertyName];
}

void LocalStorage::removeLastRecord() {
    if (!getStore().empty())
        editStore().erase(0);
}

void LocalStorage::openRecordWithPhoto(const std::string& face, FacePhoto photo) {
    // The pixels go first because they open the record; the size then lands in that same record.
    setproperty(face, Json::binary(std::move(photo.pixels)), true);
    setproperty(sizeKey(face), {{"width", photo.width}, {"height", photo.height}});
}

std::optional<FacePhoto> LocalStorage::getPhoto(const std::string& face, int index) {
    const Json* pixels = getproperty(face, index);
    const Json* size = getproperty(sizeKey(face), index);
    if (!pixels || !pixels->is_binary() || !size)
        return std::nullopt;
    FacePhoto photo{sideOf(*size, "width"), sideOf(*size, "height"), pixels->get_binary()};
    // A photo of 2 by 3 needs exactly 24 bytes. A side refused by sideOf is 0, so the product is 0
    // and no pixels can match it.
    if (photo.pixels.empty() || std::ssize(photo.pixels) != std::ptrdiff_t{4} * photo.width * photo.height)
        return std::nullopt;
    return photo;
}

} // namespace brisfolk
