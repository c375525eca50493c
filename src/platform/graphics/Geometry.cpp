/*
 * Does the arithmetic of rectangles and affine transforms.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {

double Point::length() const {
    return std::hypot(x, y);
}

// An empty rectangle still counts by its place: {10, 10, 5, 5} united with {0, 0, 0, 0} gives {0,
// 0, 15, 15}.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Without the floor of zero, rectangles that lie apart would get negative sides.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    // The sides become two vectors, whose negative parts move the corner and whose absolute parts
    // add up to the size. A quarter turn with b = 1 and c = -1 takes {0, 0, 4, 2} to {-2, 0, 2,
    // 4}.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // NaN spreads to all six numbers, even where the other factor is 0, and comparisons with it
    // are false, so Rect::contains() then rejects every point.
    const double k = determinant != 0 ? 1 / determinant : std::nan("");
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace brisfolk
