#pragma once

#include "platform/graphics/Frame.h"

// Where the corners of a rectangle go on the screen. What stands upright is moved onto the pixel grid, so
// that it is crisp and leaves no seam to its neighbour.
namespace brisfolk {

using Corners = std::array<Corner, 4>;

/// Exactly where the transform puts `area`, showing `source`.
Corners placeFreely(const Matrix& transform, const Rect& area, const Rect& source);

/// Each edge goes to the nearest edge of a pixel.
Corners placeFill(const Matrix& transform, const Rect& area);

/// At its own size a texture is shown pixel for pixel. A scaled one is left where it is, so that it grows
/// smoothly; a slice of one is placed like a fill. `source` is in the texture's logical units.
Corners placePicture(const Matrix& transform, const Rect& area, const Texture& texture, const Rect& source);

inline bool isUpright(const Matrix& transform) {
    return transform.b == 0 && transform.c == 0 && transform.a > 0 && transform.d > 0;
}

} // namespace brisfolk
