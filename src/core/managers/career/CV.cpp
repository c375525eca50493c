#include "core/managers/career/CV.h"

#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace brisfolk {

namespace {

Json toJson(const CV& cv) {
    Json json{{"name", cv.name}, {"id", cv.id}, {"loss", cv.loss}, {"rating", cv.rating()}};
    if (cv.isManager())
        json.update({{"skills", cv.skills}, {"params", cv.params}});
    else
        json.update(
            {{"time", cv.time}, {"income", cv.income}, {"incomePerS", cv.incomePerS()}, {"index", cv.loss}});
    return json;
}

// A hire copies a candidate into the saved record, so only terms of a plausible size are believed.
// A drawn name is a first name and a surname; the record would refuse a text much longer than this.
constexpr std::size_t MAX_NAME_LENGTH = 60;

bool isWithin(const Json& value, double lowest, double highest) {
    return value.is_number() && value >= lowest && value <= highest;
}

bool isListWithin(const Json& list, double lowest, double highest) {
    return list.is_array() && !list.empty() &&
           std::ranges::all_of(list, [&](const Json& value) { return isWithin(value, lowest, highest); });
}

/// `json` is not const so that a missing member reads as null.
std::optional<CV> fromJson(Json& json) {
    if (!json.is_object() || !json["name"].is_string() ||
        json["name"].get_ref<const std::string&>().size() > MAX_NAME_LENGTH ||
        !isWithin(json["id"], 0, 100) || !isWithin(json["loss"], 0.01, 100))
        return std::nullopt;
    CV cv{.id = json["id"], .name = json["name"], .loss = json["loss"]};

    if (isWithin(json["time"], 1, 1e4) && isWithin(json["income"], 0, 1e9)) {
        json["time"].get_to(cv.time);
        json["income"].get_to(cv.income);
        return cv;
    }
    if (isListWithin(json["skills"], 1, ManagerSkills::ALL.size()) && isListWithin(json["params"], 0, 100) &&
        json["skills"].size() == json["params"].size()) {
        json["skills"].get_to(cv.skills);
        json["params"].get_to(cv.params);
        return cv;
    }
    return std::nullopt;
}

} // namespace

std::string encodeCVs(const std::vector<CV>& cvs) {
    Json list = Json::array();
    for (const CV& cv : cvs)
        list.push_back(toJson(cv));
    return list.dump();
}

std::optional<std::vector<CV>> decodeCVs(std::string_view text) {
    Json list = Json::parse(text, nullptr, false);
    if (!list.is_array())
        return std::nullopt;
    std::vector<CV> cvs;
    for (Json& entry : list) {
        auto cv = fromJson(entry);
        if (!cv)
            return std::nullopt;
        cvs.push_back(std::move(*cv));
    }
    return cvs;
}

} // namespace brisfolk
