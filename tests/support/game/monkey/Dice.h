#pragma once

#include "support/FakeDevices.h"

#include <cmath>
#include <iterator>

namespace brisfolk {

/// The monkey's own chance, apart from the game's. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : source(seed) {}

    std::size_t below(std::size_t count) {
        return static_cast<std::size_t>(source.next() * static_cast<double>(count));
    }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    double between(double low, double high) { return std::lerp(low, high, source.next()); }
    /// A whole number, of which each order of magnitude is as likely as any other.
    double magnitude(double low, double high) {
        return std::round(std::exp(between(std::log(low), std::log(high))));
    }

    template <class List>
    auto& pick(List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(below(std::size(list))));
    }

private:
    SeededRandom source;
};

} // namespace brisfolk
