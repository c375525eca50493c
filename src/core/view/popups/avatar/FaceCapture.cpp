#include "core/view/popups/avatar/FaceCapture.h"

#include "core/utils/Assets.h"
#include "platform/display/Quad.h"
#include "platform/graphics/BitmapOps.h"
#include "platform/graphics/ColorAdjust.h"

namespace brisfolk {
namespace {

constexpr double GUIDE_WIDTH = 120;
constexpr Color GUIDE_COLOR = 0xEA1220;
/// Shares of the face's height.
constexpr double EYE_LINE = 0.46;
constexpr double MOUTH_LINE = 0.79;

} // namespace

FaceCapture::FaceCapture(std::unique_ptr<SelfieCamera> camera, const Avatar& figure, Sex sex, int threshold)
    : camera(std::move(camera)), figure(figure), sex(sex), threshold(threshold) {
    grabTimer.repeat(1000.0 / MODE.framesPerSecond, [this] { grab(); });
}

void FaceCapture::setSex(Sex newSex) {
    sex = newSex;
    outline.reset();
}

void FaceCapture::setThreshold(int value) {
    threshold = value;
    if (hasPicture())
        show();
}

void FaceCapture::grab() {
    const auto picture = camera->grab();
    if (!picture)
        return;
    if (!outline) {
        outline = Assets::loadBitmap(sex == Sex::FEMALE ? "camera/FemaleMask" : "camera/MaleMask",
                                     picture->height / 2);
        faceHeight = figure.faceHeight() * 0.98;
    }
    grabbed = cropped(*picture, (picture->width - outline->width) / 2, picture->height / 4, outline->width,
                      outline->height);
    applyMask(grabbed, *outline);
    show();
}

void FaceCapture::show() {
    adjusted = grabbed;
    applyColorMatrix(
        adjusted,
        ColorAdjust{.saturation = -70, .brightness = threshold * 2.0 - 100, .contrast = 70}.matrix());
    if (face)
        return face->setPhoto(adjusted);
    face = &add<PhotoFace>(adjusted, faceHeight);
    addGuides();
}

void FaceCapture::addGuides() {
    guides = &add<Sprite>();
    for (const double line : {EYE_LINE, MOUTH_LINE})
        guides->add<Quad>(GUIDE_WIDTH, 1, GUIDE_COLOR).setPosition(-GUIDE_WIDTH / 2, line * faceHeight);
}

void FaceCapture::freeze() {
    grabTimer.stop();
    camera.reset();
    applyMask(grabbed, Assets::loadBitmap("camera/MaleGradientMask", grabbed.height));
    show();
    std::exchange(guides, nullptr)->removeFromParent();
}

FacePhoto FaceCapture::photo() const {
    return {adjusted.width, adjusted.height, toArgb(adjusted)};
}

} // namespace brisfolk
