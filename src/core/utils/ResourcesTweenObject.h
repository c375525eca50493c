#pragma once

namespace brisfolk {

/// The numbers behind an animated counter.
struct ResourcesTweenObject {
    /// The part of this second's gain that has rolled in so far.
    double tweeningValue = 0;
    double resourceAmount = 0;
    double resourceGain = 0;
    /// The counter has shown its first value, which is not animated.
    bool resourceSet = false;

    double shown() const { return resourceAmount + tweeningValue; }
};

} // namespace brisfolk
