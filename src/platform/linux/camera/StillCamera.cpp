/*
 * Serves one PNG, laid on white when it is opened, as every picture of a camera; a runtime error
 * while reading becomes null.
 */
#include "platform/linux/camera/StillCamera.h"

#include "platform/linux/graphics/Png.h"

namespace brisfolk {
namespace {

class StillCamera : public Camera {
public:
    explicit StillCamera(Bitmap still) : still(std::move(still)) {}

    bool isLandscape() const override { return still.width > still.height; }
    void start(CameraMode) override {}
    std::optional<Bitmap> picture() override { return still; }

private:
    Bitmap still;
};

/// A camera sees nothing transparent.
Bitmap onWhite(Bitmap picture) {
    for (Pixel& pixel : picture.pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
            *channel += 255 - pixel.a;
    return picture;
}

} // namespace

std::unique_ptr<Camera> openStillCamera(const std::filesystem::path& file) {
    try {
        return std::make_unique<StillCamera>(onWhite(readPng(file)));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

} // namespace brisfolk
