#pragma once

#include "platform/storage/Storage.h"

#include <optional>
#include <string>
#include <vector>

namespace brisfolk {

/// The value `v` holds from the avatar's minute `t` on.
template <class Value>
struct TimePoint {
    double t = 0;
    Value v{};

    bool operator==(const TimePoint&) const = default;
};

using Timeline = std::vector<TimePoint<double>>;

/// How one life went, as timelines over the avatar's age.
struct LifeHistory {
    Timeline assets; ///< never empty
    Timeline prestige;
    Timeline level;
    Timeline itemTop;
    Timeline itemMid;
    Timeline itemBot;
    Timeline vehicle;
    Timeline residence;
    Timeline leisure;
    std::vector<TimePoint<std::string>> position;

    /// Reads the stored form, passing over whatever is malformed in it.
    static LifeHistory fromJson(const Json& stored);
};

/// The value of the last point at or before `minute`, as a whole number; 0 when the timeline starts later.
int valueAt(const Timeline& timeline, double minute);

/// A member of a stored point. Nothing unless it is a number that a life could have produced.
std::optional<double> storedNumber(const Json& point, const char* member);

} // namespace brisfolk
