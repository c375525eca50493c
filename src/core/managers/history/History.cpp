/*
 * Turns changes in the player's record into points of JSON timelines stored under one key. The
 * constructor first makes sure that a record and a history object exist, then hooks listeners to
 * the record, and last samples the assets. The listeners go through addPoint, which finds the
 * timeline by name and either appends a point or updates the last one. Time is the avatar's minute
 * from the game clock, so points are added in the order in which they happen.
 */
#include "core/managers/history/History.h"

#include "core/Player.h"
#include "core/data/Letter.h"
#include "core/managers/history/Ranking.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/LocalStorage.h"
#include "platform/runtime/Arithmetic.h"

#include <nlohmann/json.hpp>

namespace brisfolk {

namespace {

constexpr std::string_view HISTORY = "history";

/// The goods on show. Each has a timeline under its field's name.
constexpr int Data::*GOODS[] = {&Data::itemTop, &Data::itemMid,   &Data::itemBot,
                                &Data::vehicle, &Data::residence, &Data::leisure};

/// Spending is counted back in, so that the curve shows what a life has earned rather than what it has left.
double assetsValue() {
    // Debt is taken from the first loan. The test for an empty list must stay, as front() may not
    // be called on one.
    const Data& data = player().data();
    const double debt = data.loans.empty() ? 0 : data.loans.front().value;
    return roundHalfUp(data.cash() + player().getSecuritiesPurchaseCost() + data.expances +
                       data.offlineIncome - debt);
}

Json makePoint(double minute, Json value) {
    return {{"t", minute}, {"v", std::move(value)}};
}

// Indexing creates a missing member as null, and the check then turns null or any other non-array
// into an empty list. The reference points into the store, so use it before the history is
// replaced.
Json::array_t& editTimeline(std::string_view key) {
    Json& timeline = LocalStorage::editproperty(HISTORY)[key];
    if (!timeline.is_array())
        timeline = Json::array();
    return timeline.get_ref<Json::array_t&>();
}

/// A timeline holds one point a minute: the latest value or, with `keepLarger`, the highest.
void addPoint(std::string_view key, Json value, bool keepLarger = false) {
    const double minute = game().clock().getAvatarTime();
    auto& points = editTimeline(key);
    // A last point without a usable time never equals the minute, so a new point follows it. With
    // keepLarger, 80 after 100 in one minute leaves 100, while 120 replaces it. Only that case
    // converts the value to a number, so a text may be passed without the flag.
    if (points.empty() || storedNumber(points.back(), "t") != minute)
        points.push_back(makePoint(minute, std::move(value)));
    else if (!keepLarger || storedNumber(points.back(), "v") < value.get<double>())
        points.back()["v"] = std::move(value);
}

void sampleAssets() {
    addPoint("assets", assetsValue(), true);
}

void writeLook(Json& record) {
    const Data& data = player().data();
    record["sex"] = letterOf(data.sex);
    record["face"] = data.face;
    record["skin"] = data.skin;
}

// Puts the present values at minute 0, even when a lost history is begun again in the middle of a
// life.
Json makeHistory() {
    const Data& data = player().data();
    Json history;
    const auto begin = [&](std::string_view key, Json value) {
        history[key] = Json::array({makePoint(0, std::move(value))});
    };
    begin("assets", assetsValue());
    for (const auto field : GOODS)
        begin(Data::nameOf(field), data.*field);
    begin("position", data.position);
    begin("prestige", player().getTotalPrestige());
    begin("level", player().getLevel());
    writeLook(history);
    return history;
}

} // namespace

History::History() {
    // Stands in for the record that the avatar's creation makes, when the store has lost it.
    if (LocalStorage::getStore().empty()) {
        LocalStorage::setproperty("_", true, true);
        describeAvatar();
    }
    // Once this has run the history is an object, which editTimeline needs in order to index it by
    // name. The snapshots go too, since they outlive a game and may show another life.
    if (const Json* stored = LocalStorage::getproperty(HISTORY); !stored || !stored->is_object()) {
        LocalStorage::setproperty(HISTORY, makeHistory());
        Ranking::discard();
    }

    Data& data = player().data();
    for (const auto field : GOODS) {
        // After its first point, prestige is sampled nowhere else, so its timeline moves only when
        // one of these goods changes.
        addListener(data, changed(field), [&data, field] {
            addPoint("prestige", player().getTotalPrestige());
            addPoint(Data::nameOf(field), data.*field);
        });
    }
    addListener(data, changed(&Data::position), [&data] { addPoint("position", data.position); });
    addListener(data, Data::LEVEL, [] { addPoint("level", player().getLevel()); });
    addListener(data, changed(&Data::cash), &History::onCash);
    sampleAssets();
}

void History::describeAvatar() {
    Json avatar{{"generation", player().data().generation}};
    writeLook(avatar);
    // Sets one property at a time, so that the record's other members, such as its history, stay.
    for (const auto& [key, value] : avatar.items())
        LocalStorage::setproperty(key, value);
}

void History::setBankruptcy(double assetsValue, double age) {
    auto& points = editTimeline("assets");
    // A point without a usable time counts as being at the age and goes as well. With points at
    // 10, 20 and 30 and an age of 20, only 10 stays before the new point is added. Going through
    // addPoint with keepLarger could leave a higher value standing.
    while (!points.empty() && storedNumber(points.back(), "t").value_or(age) >= age)
        points.pop_back();
    points.push_back(makePoint(age, assetsValue));
}

void History::onCash() {
    // A change made under this flag adds no point; the next change without it samples the full
    // value.
    if (!player().data().cashIdleIncome)
        sampleAssets();
}

} // namespace brisfolk
