#pragma once

#include "platform/storage/Storage.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace brisfolk {

/// The store of the saved record, and the source of game time.
///
/// The record's members are the game's, but for the save counter `_v`, `saveTime` and `initTime`. Every good
/// start keeps a copy of the record. A stored text that turns out damaged is never overwritten: it is set
/// aside, and the game goes on from that copy or, without one, from a new record.
class DataProxy {
public:
    /// Whether the game can run on a decoded record.
    using RecordCheck = std::function<bool(const Json&)>;

    /// The keys of the storage object. Further damaged texts get a number after theirs, from 2.
    static constexpr std::string_view RECORD_KEY = "player";
    static constexpr std::string_view COPY_KEY = "playerCopy";
    static constexpr std::string_view DAMAGED_KEY = "playerDamaged";

    /// `serverTime` is the game time at which the run timer stood at 0; without it, the device's clock rules.
    DataProxy(std::string_view objectName, std::optional<double> serverTime, const RecordCheck& isSound);
    ~DataProxy();

    bool hasServerTime() const { return serverTime.has_value(); }
    /// In whole seconds.
    double getCurrentTime() const;

    /// The record in memory. `cleared` first makes it a new one, but for the members named in `kept`; that
    /// writes nothing.
    const Json& getData(bool cleared = false, std::span<const std::string_view> kept = {});
    /// The game time of the last write, and that at which the record was made.
    double saveTime() const;
    double initTime() const;
    /// Makes the record's time of making now; it is written with the next save.
    void restartInitTime();

    /// Copies members into the record and counts a save.
    void merge(const Json& props);
    /// Writes the whole record; `flush` does not wait for the storage's next commit.
    void save(bool flush = false);
    /// While it is held, saves leave `saveTime` where it is: an absence counts from its beginning, whatever
    /// is saved during it.
    void holdSaveTime(bool held) { saveTimeHeld = held; }

    /// Ends the stored life for good. The new record, with the members `carried` over, is on the disk when
    /// this returns, and got there in the commit that dropped the old one.
    void clearLocalData();
    void clearLocalData(const Json& carried);

private:
    bool loadFrom(std::string_view key, const RecordCheck& isSound);
    void recover(const RecordCheck& isSound);
    std::string setAside(const Json& damaged);
    void write();
    void stampMissingTimes();

    const std::string objectName;
    const std::optional<double> serverTime;
    /// In seconds.
    const int timezoneOffset;
    const std::unique_ptr<Json> cache;
    bool saveTimeHeld = false;
};

} // namespace brisfolk
