#pragma once

#include "core/data/Challenge.h"
#include "core/data/CompanyType.h"
#include "core/data/EducationType.h"
#include "core/data/Letter.h"
#include "core/data/Loan.h"
#include "core/data/Sex.h"
#include "core/data/Staff.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

// The stored form of each type that the record holds; only the record's own sources include this.
//
// `read` is lenient about kinds (null is 0, "12" is 12) and strict about values: it answers false for
// whatever the rules could not work with, and may then leave its target half written.
namespace brisfolk::stored {

/// The bounds of a number, or of every number of a list. They lie far outside anything that play can reach,
/// unless a table ends sooner, and inside what the formulas can take.
struct Range {
    double min = 0;
    double max = 0;
};

inline constexpr Range MONEY{-1e100, 1e100};
inline constexpr Range GAME_TIME{-1e11, 1e11};

bool read(const Json& json, bool& flag, Range = {});
bool read(const Json& json, double& number, Range range);
bool read(const Json& json, int& number, Range range);
bool read(const Json& json, std::string& text, Range = {});
bool read(const Json& json, Sex& sex, Range = {});
bool read(const Json& json, EducationType& branch, Range = {});
bool read(const Json& json, CompanyType& branch, Range = {});
bool read(const Json& json, ManagerSkill& skill, Range = {});
bool read(const Json& json, ChallengeState& state, Range = {});
bool read(const Json& json, ChallengeStates& states, Range = {});
bool read(const Json& json, Loan& loan, Range = {});
bool read(const Json& json, Worker& worker, Range = {});
bool read(const Json& json, Manager& manager, Range = {});

template <class T, std::size_t SIZE>
bool read(const Json& json, std::array<T, SIZE>& list, Range range) {
    if (!json.is_array() || json.size() != SIZE)
        return false;
    for (std::size_t index = 0; index < SIZE; ++index)
        if (!read(json[index], list[index], range))
            return false;
    return true;
}

/// Null is an empty list, and an empty place among the entries of a list is closed.
template <class T>
bool read(const Json& json, std::vector<T>& list, Range range = {}) {
    constexpr std::size_t MAX_ENTRIES = 500;
    if (!(json.is_array() || json.is_null()) || json.size() > MAX_ENTRIES)
        return false;
    list.clear();
    for (const Json& entry : json)
        if (!(std::is_class_v<T> && entry.empty()) && !read(entry, list.emplace_back(), range))
            return false;
    return true;
}

Json write(double number);
Json write(Sex sex);
Json write(const Loan& loan);
Json write(const Worker& worker);
Json write(const Manager& manager);

template <class T>
Json write(const T& value) {
    if constexpr (Letter<T>) {
        return letterOf(value);
    } else if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>) {
        Json list = Json::array();
        for (const auto& entry : value)
            list.push_back(write(entry));
        return list;
    } else {
        return value;
    }
}

} // namespace brisfolk::stored
