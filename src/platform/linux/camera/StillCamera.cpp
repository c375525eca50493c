#include "platform/linux/camera/StillCamera.h"

#include <cairo.h>

namespace brisfolk {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

class StillCamera : public Camera {
public:
    explicit StillCamera(Bitmap still) : still(std::move(still)) {}

    bool isLandscape() const override { return still.width > still.height; }
    void start(CameraMode) override {}
    std::optional<Bitmap> picture() override { return still; }

private:
    Bitmap still;
};

/// On white, because a camera sees nothing transparent.
Bitmap flatten(cairo_surface_t* image) {
    Bitmap flat(cairo_image_surface_get_width(image), cairo_image_surface_get_height(image),
                {255, 255, 255, 255});
    const Surface target(cairo_image_surface_create_for_data(
                             reinterpret_cast<unsigned char*>(flat.pixels.data()), CAIRO_FORMAT_ARGB32,
                             flat.width, flat.height, flat.width * static_cast<int>(sizeof(Pixel))),
                         cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> brush(cairo_create(target.get()), cairo_destroy);
    cairo_set_source_surface(brush.get(), image, 0, 0);
    cairo_paint(brush.get());
    cairo_surface_finish(target.get());
    for (Pixel& pixel : flat.pixels)
        std::swap(pixel.r, pixel.b); // cairo's order on a little-endian machine
    return flat;
}

} // namespace

std::unique_ptr<Camera> openStillCamera(const std::filesystem::path& file) {
    const Surface image(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return std::make_unique<StillCamera>(flatten(image.get()));
}

} // namespace brisfolk
