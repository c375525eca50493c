/*
 * Converts the stored JSON of one life into typed timelines and looks values up in them. Reading
 * is forgiving: a missing timeline becomes an empty one, and a malformed point is dropped without
 * losing its neighbours. Numbers pass through storedNumber, so the code that draws or ranks a life
 * meets only finite values.
 */
#include "core/managers/history/LifeHistory.h"

#include "core/managers/Shop.h"
#include "platform/runtime/Arithmetic.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace brisfolk {

namespace {

const Json::array_t& storedPoints(const Json& history, const char* key) {
    // Gives the function something lasting to refer to when there is no such array. Otherwise the
    // reference points into the history passed in and is good only as long as that is. A null
    // history also ends up here, as find reports nothing in it.
    static const Json::array_t NONE;
    const auto timeline = history.find(key);
    return timeline != history.end() && timeline->is_array() ? timeline->get_ref<const Json::array_t&>()
                                                             : NONE;
}

Timeline readTimeline(const Json& history, const char* key) {
    const auto& points = storedPoints(history, key);
    Timeline timeline;
    timeline.reserve(points.size());
    for (const Json& point : points) {
        const auto t = storedNumber(point, "t");
        const auto v = storedNumber(point, "v");
        // Both halves are needed. Points keep their stored order; nothing here sorts them.
        if (t && v)
            timeline.push_back({*t, *v});
    }
    return timeline;
}

/// These levels end up in the names of pictures.
Timeline readLevels(const Json& history, const char* key, double maxLevel) {
    Timeline timeline = readTimeline(history, key);
    for (auto& point : timeline)
        point.v = std::clamp(point.v, 0.0, maxLevel);
    return timeline;
}

std::vector<TimePoint<std::string>> readPositions(const Json& history) {
    std::vector<TimePoint<std::string>> timeline;
    for (const Json& point : storedPoints(history, "position")) {
        const auto t = storedNumber(point, "t");
        // A time is found only in an object, so testing it first makes the lookup of the value
        // valid.
        if (t && point.contains("v") && point["v"].is_string())
            timeline.push_back({*t, point["v"].get<std::string>()});
    }
    return timeline;
}

} // namespace

LifeHistory LifeHistory::fromJson(const Json& stored) {
    LifeHistory history{
        .assets = readTimeline(stored, "assets"),
        .prestige = readTimeline(stored, "prestige"),
        .level = readTimeline(stored, "level"),
        .itemTop = readLevels(stored, "itemTop", Shop::CLOTHES_MAX_LEVEL),
        .itemMid = readLevels(stored, "itemMid", Shop::CLOTHES_MAX_LEVEL),
        .itemBot = readLevels(stored, "itemBot", Shop::CLOTHES_MAX_LEVEL),
        .vehicle = readLevels(stored, "vehicle", Shop::LUXURY_MAX_LEVEL),
        .residence = readLevels(stored, "residence", Shop::LUXURY_MAX_LEVEL),
        .leisure = readLevels(stored, "leisure", Shop::LUXURY_MAX_LEVEL),
        .position = readPositions(stored),
    };
    // Callers take the first and last assets point without a check, so an empty timeline gets a
    // single zero at minute 0.
    if (history.assets.empty())
        history.assets.push_back({0, 0});
    return history;
}

int valueAt(const Timeline& timeline, double minute) {
    double value = 0;
    // Relies on rising times, as it stops at the first later point. With 1 from minute 0, 3 from 5
    // and 4 from 9, minute 7 gives 3.
    for (const auto& point : timeline) {
        if (point.t > minute)
            break;
        value = point.v;
    }
    return toInt32(value);
}

std::optional<double> storedNumber(const Json& point, const char* member) {
    // Far beyond any fortune, and small enough that a curve through it stays finite.
    constexpr double LIMIT = 1e100;
    const auto found = point.find(member);
    if (found == point.end() || !found->is_number())
        return std::nullopt;
    const auto number = found->get<double>();
    // Infinity and NaN fail this comparison too, so they come back as nothing.
    return std::abs(number) < LIMIT ? std::optional(number) : std::nullopt;
}

} // namespace brisfolk
