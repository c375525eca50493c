/*
 * Turns bitmaps and vector drawings into textures on pages of their own; drawings are rasterised
 * first and then take the same path as bitmaps.
 */
#include "platform/graphics/Graphics.h"

#include "platform/graphics/BitmapOps.h"
#include "platform/graphics/Rasterizer.h"
#include "platform/runtime/Device.h"

#include <cmath>

namespace brisfolk {

Texture makeTexture(const Bitmap& bitmap, double pixelsPerUnit) {
    // No page is created for a bitmap without pixels.
    if (bitmap.pixels.empty())
        return {};
    const Rect region{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    Texture texture{.page = device<Graphics>().createPage(bitmap.width, bitmap.height),
                    .region = region,
                    .width = region.width / pixelsPerUnit,
                    .height = region.height / pixelsPerUnit,
                    .opaque = isOpaque(bitmap)};
    texture.page->write(0, 0, bitmap);
    return texture;
}

Texture makeTexture(const VectorDrawing& drawing, double pixelsPerUnit) {
    Texture texture = makeTexture(device<Rasterizer>().rasterize(
        drawing, pixelsFor(drawing.width(), pixelsPerUnit), pixelsFor(drawing.height(), pixelsPerUnit)));
    // The logical size must not follow the rounding to whole pixels: 10.3 units at 2 pixels each
    // become 21 pixels, yet the texture stays 10.3 wide.
    texture.width = drawing.width();
    texture.height = drawing.height();
    return texture;
}

int pixelsFor(double units, double pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

} // namespace brisfolk
