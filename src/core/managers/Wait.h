#pragma once

#include "core/Data.h"

#include <optional>
#include <string_view>

namespace brisfolk {

/// A long wait that the player may shorten: the running course or the running research. It names the fields
/// of the record that the wait is kept in.
struct Wait {
    /// Cash for a short wait, gems for a long one; never both.
    struct Price {
        std::optional<double> cash;
        std::optional<int> credits;
    };

    static const Wait COURSE;
    static const Wait RESEARCH;

    /// With their fraction; 0 or less once the time is up.
    double secondsLeft() const;
    Price priceToFinish() const;

    void finish() const;
    /// The caller has seen to it that the player can pay.
    void finishFor(const Price& price) const;
    /// The reward of an advert.
    void shorten() const;

    double Data::*readyTime;
    /// The wait ends when `endField` takes `endValue`.
    bool Data::*endField;
    bool endValue;
    /// What analytics and the gem shop know it by.
    std::string_view tag;
};

} // namespace brisfolk
