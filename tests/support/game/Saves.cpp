/*
 * Builds saved games as JSON for a game to start from. The records come in layers: newcomer gives
 * the base, settled and late lay their own members over it, and the caller's changes go on last,
 * so they win over both. Their times are counted from NOW. Past lives go another way, through
 * LocalStorage, each with a history worked out from a few end values.
 */
#include "support/game/Saves.h"

#include "api/Quibro.h"
#include "api/Utils.h"
#include "core/utils/LocalStorage.h"

#include <cmath>

namespace brisfolk::Saves {
namespace {

Json with(Json record, const Json& changes) {
    // Only top-level members are merged: an array or object in changes replaces the old one whole,
    // so a caller who wants one other investment must give the full list.
    record.update(changes);
    return record;
}

Json worker(const char* name, double loss, double income, double minutes) {
    return {{"name", name}, {"loss", loss}, {"income", income}, {"time", minutes}, {"readyTime", 0}};
}

Json working(Json worker, double secondsLeft) {
    // The time is in minutes but currentTime is in seconds, so 120 becomes 7200. A negative
    // secondsLeft gives a job that was done before NOW.
    return with(worker, {{"readyTime", NOW + secondsLeft},
                         {"currentIncome", worker["income"]},
                         {"currentTime", worker["time"].get<double>() * 60}});
}

constexpr int PHOTO_SIDE = 256;

/// A brown oval.
FacePhoto photo() {
    FacePhoto face{PHOTO_SIDE, PHOTO_SIDE, {}};
    for (int y = 0; y < PHOTO_SIDE; ++y) {
        for (int x = 0; x < PHOTO_SIDE; ++x) {
            // Doubling the coordinates centres the oval without fractions. The factor 1.3 narrows
            // it: in the middle row x runs from 30 to 226, while in the middle column y runs from
            // 1 to 255.
            const bool inside = std::hypot(1.3 * (2 * x - PHOTO_SIDE), 2 * y - PHOTO_SIDE) < PHOTO_SIDE;
            face.pixels.insert(face.pixels.end(), {std::uint8_t(inside ? 255 : 0), 200, 150, 110});
        }
    }
    return face;
}

Json historyOf(const StoredLife& life) {
    Json history;
    for (int point = 0; point <= life.points; ++point) {
        // There is one entry more than life.points, which must be above zero because it divides
        // here. The ripple fades as share nears 1, so the last value is exactly the life's assets.
        // With the default life, point 30 has share 0.5 and gives t 300 and v 2376.
        const double share = static_cast<double>(point) / life.points;
        const double ripple = 1 + 0.1 * (1 - share) * std::sin(point);
        history["assets"].push_back({{"t", std::round(life.minutes * share)},
                                     {"v", std::round(life.assets * share * share * ripple)}});
    }
    const auto climb = [&](const char* key, int from, int to) {
        // The steps split the life into equal parts and the last one begins before the end: level
        // 5 over 600 minutes is reached at 480, after 0, 120, 240 and 360. The division is between
        // whole numbers, so it drops fractions. If to is below from, nothing is added.
        for (int step = from; step <= to; ++step)
            history[key].push_back({{"t", life.minutes * (step - from) / (to - from + 1)}, {"v", step}});
    };
    climb("level", 1, life.level);
    climb("prestige", 0, life.prestige);
    for (const char* key : {"itemTop", "itemMid", "itemBot", "vehicle", "residence", "leisure"})
        climb(key, 0, life.goods);
    return history;
}

} // namespace

Json newcomer(const Json& changes) {
    return with({{"_v", 1}, {"saveTime", NOW}, {"initTime", NOW - 60}, {"sex", "m"}, {"skin", 20}}, changes);
}

Json settled(const Json& changes) {
    const Json life = {{"initTime", NOW - 3600},
                       {"progress", 18},
                       {"xp", 1000},
                       {"cash", 1000},
                       {"eduLevel", 2},
                       {"position", "a|2|0"},
                       {"salary", 1.5},
                       {"tops", 1},
                       {"itemTop", 1},
                       {"investments", {5, 0, 0, 0, 0, 0, 0, 0}}};
    return with(newcomer(life), changes);
}

Json late(const Json& changes) {
    Json life = Json::parse(R"({
        "sex": "f", "skin": 45, "generation": 2, "progress": 20, "xp": 52000, "cash": 2345678.9, "expances": 9e6,
        "credits": 1250, "lotteries": 4, "refills": 2,
        "eduType": "d", "eduLevel": 3, "position": "d|1|0", "salary": 48.5, "salaryExtra": 5, "salaryMultiplier": 1,
        "companyType": "c", "companyLevel": 2, "workerSlot": 4, "managerSlot": 2,
        "managers": [{"name": "Charlotte Montgomery", "loss": 0.85, "skills": [1, 3, 4], "params": [15, 1, 20]}],
        "tops": 7, "mids": 5, "bots": 6, "itemTop": 6, "itemMid": 3, "itemBot": 6,
        "vehicle": 6, "residence": 5, "leisure": 4,
        "stockLevel": 7, "accountCapacityLevel": 9, "offlineIncome": 48210.5,
        "securities": [1200, 0, 340, 0, 0, 25, 0, 800, 0, 0, 0, 0],
        "secBuyAmount": [1200, 0, 340, 0, 0, 25, 0, 800, 0, 0, 0, 0],
        "secBuyPrice": [4.5, 0, 31.2, 0, 0, 410, 0, 12, 0, 0, 0, 0],
        "investments": [22, 19, 16, 14, 12, 9, 6, 3],
        "loans": [{"id": 1, "value": 80000, "loss": 10}]
    })");
    life["initTime"] = NOW - 21 * 86400;
    // One worker is busy for 2750 seconds more, one finished 30 seconds ago and one is idle with a
    // readyTime of 0, so a game meets all three states at once.
    life["workers"] = {working(worker("Oliver Washington", 0.42, 9800, 120), 2750),
                       working(worker("Amy Lee", 0.3, 2400, 60), -30),
                       worker("Maximilian Richardson", 1.15, 61500, 480)};
    return with(newcomer(life), changes);
}

void store(Storage& storage, const Json& record) {
    storage.edit(Quibro::GAME_NAME, DataProxy::RECORD_KEY) = api::Utils::transformObjToSecureString(record);
    storage.flush();
}

void storeLives(const std::vector<StoredLife>& lives) {
    for (const StoredLife& life : lives) {
        // Each life needs its record opened before its properties are set below. A face key
        // without a photo is still written to the record, which then names a picture that was not
        // stored here.
        if (life.face != "default" && life.hasPhoto)
            LocalStorage::openRecordWithPhoto(life.face, photo());
        else
            LocalStorage::setproperty("_", true, true);
        const Json record{{"sex", life.sex}, {"face", life.face}, {"skin", 20}, {"history", historyOf(life)}};
        for (const auto& [key, value] : record.items())
            LocalStorage::setproperty(key, value);
    }
}

} // namespace brisfolk::Saves
