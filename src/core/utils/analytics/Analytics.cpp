/*
 * Turns the parameters of an event into a JSON object, logs it and hands it to the tracker.
 * Without an ARM processor no tracker is made, and every report ends at the check in sending,
 * which must come before the tracker is used.
 */
#include "core/utils/analytics/Analytics.h"

#include "api/Console.h"
#include "core/utils/analytics/FirebaseTracker.h"
#include "platform/runtime/System.h"

#include <nlohmann/json.hpp>

namespace brisfolk {

Analytics::Analytics() {
    if (device<System>().cpuArchitecture() == "ARM")
        tracker = std::make_unique<FirebaseTracker>();
}

// Defined here because the unique_ptr needs the complete tracker type to delete it.
Analytics::~Analytics() = default;

void Analytics::track(std::string_view category, std::initializer_list<Parameter> params) {
    if (!sending())
        return;
    Json members = Json::object();
    for (const Parameter& param : params)
        members[param.name] = std::visit([](auto value) { return Json(value); }, param.value);
    Console::log("::Analytics:track", std::string(category) + " " + members.dump());

    const Json value = members.value("value", Json(0));
    const bool emptyText = value.is_string() && value.get_ref<const std::string&>().empty();
    // A text never equals 0, so an empty one needs its own test. A value of 5 is sent as both
    // "value" and "param"; a missing one counts as 0.
    if (value != 0 && !emptyText)
        members["param"] = value;
    tracker->logEvent(category, members);
}

void Analytics::trackPremiumItem(std::string_view item, int cost) {
    track(CATEGORY_PREMIUM_ITEM_PURCHASED, {{"item", item}, {"cost", cost}});
}

void Analytics::setScreen(std::string_view path) {
    if (!sending())
        return;
    Console::log("::Analytics:screen", std::string(path));
    tracker->setScreen(path);
}

bool Analytics::sending() const {
    return tracker && tracker->available;
}

Analytics& analytics() {
    return processWide<Analytics>();
}

} // namespace brisfolk
