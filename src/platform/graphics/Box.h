/*
 * Integer arithmetic on pixel rectangles. With the right and bottom edges outside, sizes are plain
 * differences and boxes that merely touch do not overlap. Intersecting separate boxes gives one
 * with reversed sides, which is not normalised, so `empty` has to be asked before its width or
 * height is used.
 */
#pragma once

#include "platform/graphics/Geometry.h"

#include <algorithm>

namespace brisfolk {

/// A rectangle of whole device pixels. `right` and `bottom` lie just outside it.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Box&) const = default;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    int area() const { return empty() ? 0 : width() * height(); }
    Rect rect() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }

    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool contains(const Box& other) const { return intersected(other) == other; }
    Box grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

    Box intersected(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    Box united(const Box& other) const {
        // An empty box must add nothing: a fresh one at 0, 0 would otherwise stretch the union to
        // the origin.
        if (empty() || other.empty())
            return empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

} // namespace brisfolk
