#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"

#include <span>

// Work on pictures in memory.
namespace brisfolk {

Pixel premultiplied(Color color, double alpha = 1);
bool isOpaque(const Bitmap& bitmap);

/// What lies outside the source comes out transparent, so this also adds margins.
Bitmap cropped(const Bitmap& source, int x, int y, int width, int height);
/// With one more pixel on every side that repeats the edge, so that smoothing finds nothing foreign there.
Bitmap extruded(const Bitmap& source);
/// Half as large each way, rounded up.
Bitmap halved(const Bitmap& source);
Bitmap mirrored(const Bitmap& source);
/// Mirrored in the diagonal that rises to the right: the top left pixel ends at the bottom right.
Bitmap transverse(const Bitmap& source);

/// Lays `source` over `target`, its top left corner at (x, y).
void drawOver(Bitmap& target, const Bitmap& source, int x, int y);
/// Keeps as much of each pixel as the mask, laid at (x, y), is opaque there.
void applyMask(Bitmap& bitmap, const Bitmap& mask, int x = 0, int y = 0);
void applyColorMatrix(Bitmap& bitmap, const ColorMatrix& matrix);
/// Spreads every pixel evenly over `radius` pixels to each side, twice.
void blur(Bitmap& bitmap, int radius);

/// Four bytes a pixel: alpha, red, green and blue, not premultiplied.
std::vector<std::uint8_t> toArgb(const Bitmap& bitmap);
/// An empty bitmap when the bytes are not those of a picture of that size.
Bitmap fromArgb(std::span<const std::uint8_t> bytes, int width, int height);

} // namespace brisfolk
