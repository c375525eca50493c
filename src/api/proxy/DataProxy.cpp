/*
 * Holds the saved record as one JSON object in memory and writes it back as a single encoded text.
 * The constructor tries the main text, then the copy, then a new record, so the other methods
 * start from a cache with both times in it. Changes are made in the cache first, and `write` alone
 * puts them under `RECORD_KEY`. The times in the record come from `getCurrentTime`, which counts
 * from the server's time or else from the device's clock.
 */
#include "api/proxy/DataProxy.h"

#include "api/Utils.h"
#include "platform/net/BuiltInTime.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/System.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace brisfolk {

namespace {

constexpr std::string_view COUNTER = "_v";
constexpr std::string_view SAVE_TIME = "saveTime";
constexpr std::string_view INIT_TIME = "initTime";
// Far below 2^53, up to which a double holds whole numbers exactly, so counting and rounding stay
// exact.
constexpr double MAX_OWN_NUMBER = 1e11;

Storage& storage() {
    return device<Storage>();
}

// Absent and null members pass, because `merge` starts a missing counter at 1 and
// `stampMissingTimes` fills in the times. A text, or a number such as 2e11, fails the whole
// record.
bool ownMembersAreSound(const Json& record) {
    return std::ranges::all_of(std::array{COUNTER, SAVE_TIME, INIT_TIME}, [&](std::string_view name) {
        const auto member = record.find(name);
        return member == record.end() || member->is_null() ||
               (member->is_number() && std::abs(member->get<double>()) <= MAX_OWN_NUMBER);
    });
}

// Tells a missing game from a damaged one: a blank value leaves nothing to set aside.
bool isBlank(const Json* stored) {
    return !stored || stored->is_null() ||
           (stored->is_string() && stored->get_ref<const std::string&>().empty());
}

} // namespace

DataProxy::DataProxy(std::string_view objectName, std::optional<double> serverTime,
                     const RecordCheck& isSound)
    : objectName(objectName), serverTime(serverTime),
      timezoneOffset(device<TimeSource>().timezoneOffset() * 60), cache(std::make_unique<Json>()) {
    // The copy is replaced only after the record has passed every check, so a damaged record can't
    // push out the last good one.
    if (loadFrom(RECORD_KEY, isSound))
        storage().edit(objectName, COPY_KEY) = *storage().get(objectName, RECORD_KEY);
    else
        recover(isSound);
}

DataProxy::~DataProxy() = default;

// The run timer counts milliseconds: a server time of 1000 with the timer at 2600 gives 1002.6,
// rounded to 1003.
double DataProxy::getCurrentTime() const {
    if (serverTime)
        return roundHalfUp(*serverTime + runTimer() / 1000);
    return roundHalfUp(device<TimeSource>().wallClock() / 1000 - TIME_SERVER_EPOCH + timezoneOffset);
}

const Json& DataProxy::getData(bool cleared, std::span<const std::string_view> kept) {
    if (cleared) {
        // Built apart from the cache, because the kept members are still read from the old record.
        Json record{{COUNTER, 0}};
        for (const std::string_view name : kept)
            if (cache->contains(name))
                record[name] = cache->at(name);
        *cache = std::move(record);
        stampMissingTimes();
    }
    return *cache;
}

double DataProxy::saveTime() const {
    return cache->at(SAVE_TIME);
}

double DataProxy::initTime() const {
    return cache->at(INIT_TIME);
}

void DataProxy::restartInitTime() {
    (*cache)[INIT_TIME] = getCurrentTime();
}

void DataProxy::merge(const Json& props) {
    // Replaces top-level members whole; nested objects are not merged into each other.
    cache->update(props);
    Json& counter = (*cache)[COUNTER];
    counter = counter.is_number() ? counter.get<std::int64_t>() + 1 : 1;
}

void DataProxy::save(bool flush) {
    if (!saveTimeHeld)
        (*cache)[SAVE_TIME] = getCurrentTime();
    write();
    if (flush)
        storage().flush();
}

void DataProxy::clearLocalData() {
    clearLocalData(Json::object());
}

// The new text and the loss of the copy go into one flush. The times are stamped after it, so
// unless they are carried over, the stored text lacks them and the next load stamps them.
void DataProxy::clearLocalData(const Json& carried) {
    *cache = carried;
    (*cache)[COUNTER] = 0;
    write();
    storage().erase(objectName, COPY_KEY);
    storage().flush();
    stampMissingTimes();
}

// The cache changes only after the last check, so a failed load leaves it as it was.
bool DataProxy::loadFrom(std::string_view key, const RecordCheck& isSound) {
    const Json* stored = storage().get(objectName, key);
    if (!stored || !stored->is_string())
        return false;
    Json record = api::Utils::transformSecureStringToObj(stored->get_ref<const std::string&>());
    if (record.is_null() || !ownMembersAreSound(record) || !isSound(record))
        return false;
    *cache = std::move(record);
    stampMissingTimes();
    return true;
}

void DataProxy::recover(const RecordCheck& isSound) {
    const bool restored = loadFrom(COPY_KEY, isSound);
    const std::string outcome = restored ? "Going on from the last good start." : "Starting a new life.";
    // Must come before the writes below, which replace the text under `RECORD_KEY`. With nothing
    // stored and no copy this is a first start, and no warning is given.
    if (const Json* stored = storage().get(objectName, RECORD_KEY); !isBlank(stored))
        device<System>().warn("The saved game is damaged; it is kept as \"" + setAside(*stored) + "\". " +
                              outcome);
    else if (restored)
        device<System>().warn("The saved game is missing. " + outcome);

    if (restored) {
        write();
        storage().flush();
    } else {
        clearLocalData();
    }
}

// Takes the first free key: `playerDamaged`, then `playerDamaged2`, `playerDamaged3` and so on.
std::string DataProxy::setAside(const Json& damaged) {
    std::string key(DAMAGED_KEY);
    for (int number = 2; storage().get(objectName, key); ++number)
        key = std::string(DAMAGED_KEY) + std::to_string(number);
    storage().edit(objectName, key) = damaged;
    return key;
}

void DataProxy::write() {
    storage().edit(objectName, RECORD_KEY) = api::Utils::transformObjToSecureString(*cache);
}

void DataProxy::stampMissingTimes() {
    const double now = getCurrentTime();
    for (const std::string_view name : {SAVE_TIME, INIT_TIME})
        if (Json& time = (*cache)[name]; time.is_null())
            time = now;
}

} // namespace brisfolk
