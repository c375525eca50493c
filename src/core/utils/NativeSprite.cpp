/*
 * Composes borrowed pictures, some of them masked, into a new bitmap, and measures the box that
 * holds them all. Children are drawn in the order they were added, so later ones cover earlier
 * ones.
 */
#include "core/utils/NativeSprite.h"

#include "platform/graphics/BitmapOps.h"

namespace brisfolk {

void NativeSprite::removeChild(const Bitmap& picture) {
    std::erase_if(children, [&](const Child& child) { return child.picture.bitmap == &picture; });
}

Box NativeSprite::bounds() const {
    Box all;
    for (const Child& child : children)
        all = all.united(child.picture.box());
    return all;
}

Bitmap NativeSprite::draw(const Box& area) const {
    Bitmap result(area.width(), area.height());
    for (const auto& [picture, mask] : children) {
        // Places are turned into the area's own coordinates: with the area's left at 10, a picture
        // at 4 is cut from its column 6, and a mask at 15 starts at column 5.
        Bitmap part = cropped(*picture.bitmap, area.left - picture.x, area.top - picture.y, area.width(),
                              area.height());
        if (mask.bitmap)
            applyMask(part, *mask.bitmap, mask.x - area.left, mask.y - area.top);
        drawOver(result, part, 0, 0);
    }
    return result;
}

} // namespace brisfolk
