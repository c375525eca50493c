/*
 * Finds and starts a camera once its use is permitted, and corrects each picture it delivers.
 * Opening happens in one helper, whether the permission was there already or has just been
 * granted. How a picture is turned or mirrored depends on the system's manufacturer, asked anew
 * for each picture.
 */
#include "platform/camera/SelfieCamera.h"

#include "platform/runtime/System.h"

#include <algorithm>
#include <cctype>

namespace brisfolk {
namespace {

std::unique_ptr<SelfieCamera> openFront(Cameras& cameras, CameraMode mode) {
    const auto positions = cameras.list();
    // The search below steps back from the end, which needs at least one entry.
    if (positions.empty())
        return nullptr;
    // The first that faces the player, or else the last.
    const auto chosen = std::find(positions.begin(), positions.end() - 1, Cameras::Position::FRONT);
    auto camera = cameras.open(chosen - positions.begin());
    if (!camera)
        return nullptr;
    // For a camera with an upright picture, 640 by 480 is requested as 480 by 640.
    if (!camera->isLandscape())
        std::swap(mode.width, mode.height);
    camera->start(mode);
    return std::make_unique<SelfieCamera>(std::move(camera));
}

// The manufacturer is lowered before the search, so `name` must be in lower case.
bool madeBy(std::string_view name) {
    std::string manufacturer = device<System>().manufacturer();
    for (char& letter : manufacturer)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return manufacturer.find(name) != std::string::npos;
}

// Does both in one pass by flipping across a diagonal: a picture of 4 by 3 becomes 3 by 4, its
// pixel (0, 0) lands on (2, 3) and (3, 2) on (0, 0).
Bitmap turnedAndMirrored(const Bitmap& sideways) {
    Bitmap upright(sideways.height, sideways.width);
    for (int y = 0; y < sideways.height; ++y)
        for (int x = 0; x < sideways.width; ++x)
            upright.at(sideways.height - 1 - y, sideways.width - 1 - x) = sideways.at(x, y);
    return upright;
}

void mirror(Bitmap& picture) {
    for (auto row = picture.pixels.begin(); row != picture.pixels.end(); row += picture.width)
        std::reverse(row, row + picture.width);
}

} // namespace

void SelfieCamera::obtain(CameraMode landscape, Answer answer) {
    auto* cameras = optionalDevice<Cameras>();
    if (!cameras || cameras->list().empty())
        answer(nullptr);
    else if (cameras->permitted())
        answer(openFront(*cameras, landscape));
    else
        cameras->requestPermission([cameras, landscape, answer = std::move(answer)](bool granted) {
            // The cameras are listed again on opening, since they may have changed while the
            // player was deciding.
            answer(granted ? openFront(*cameras, landscape) : nullptr);
        });
}

std::optional<Bitmap> SelfieCamera::grab() {
    auto picture = camera->picture();
    if (!picture)
        return std::nullopt;
    // The turned picture has width and height swapped. The other branches keep the size, and "ios"
    // pictures pass through untouched.
    if (madeBy("android"))
        return turnedAndMirrored(*picture);
    if (!madeBy("ios"))
        mirror(*picture);
    return picture;
}

} // namespace brisfolk
