/*
 * Moves bitmaps to and from PNG files through Cairo, turning a failed status into an exception
 * that names the file.
 */
#include "platform/linux/graphics/Png.h"

#include "platform/linux/graphics/Cairo.h"

namespace brisfolk {
namespace {

void check(cairo_status_t status, const std::filesystem::path& file) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

} // namespace

void writePng(Bitmap bitmap, const std::filesystem::path& file) {
    // Cairo orders the colour channels differently. The bitmap came by value, so the swap leaves
    // the caller's pixels alone.
    swapRedAndBlue(bitmap);
    check(cairo_surface_write_to_png(surfaceOver(bitmap).get(), file.c_str()), file);
}

Bitmap readPng(const std::filesystem::path& file) {
    const CairoSurface picture(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // A failed load still gives a surface, which carries the error, so this comes before its size
    // is read.
    check(cairo_surface_status(picture.get()), file);
    return paintWithCairo(cairo_image_surface_get_width(picture.get()),
                          cairo_image_surface_get_height(picture.get()), [&](cairo_t* cairo) {
                              cairo_set_source_surface(cairo, picture.get(), 0, 0);
                              cairo_paint(cairo);
                          });
}

} // namespace brisfolk
