/*
 * Lets cairo draw straight into a bitmap's memory, without a copy. Cairo's 32-bit pixels lie in
 * memory as blue, green, red, alpha on a little-endian machine, so red and blue are swapped once
 * the painting is done.
 */
#include "platform/linux/graphics/Cairo.h"

#include <bit>

namespace brisfolk {

static_assert(std::endian::native == std::endian::little, "cairo's pixels are words, and ours are bytes");

CairoSurface surfaceOver(Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
    const int stride = bitmap.width * static_cast<int>(sizeof(Pixel));
    return {
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, stride),
        cairo_surface_destroy};
}

void swapRedAndBlue(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels)
        std::swap(pixel.r, pixel.b);
}

Bitmap paintWithCairo(int width, int height, const std::function<void(cairo_t*)>& paint) {
    Bitmap bitmap(width, height);
    {
        // The block ends the context and then the surface before the channels are swapped, so that
        // cairo has finished with the pixels.
        const CairoSurface surface = surfaceOver(bitmap);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                       cairo_destroy);
        paint(cairo.get());
    }
    swapRedAndBlue(bitmap);
    return bitmap;
}

} // namespace brisfolk
