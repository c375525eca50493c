/*
 * Fills a rectangle, and sizes it by scaling once it has a size.
 */
#include "platform/display/Quad.h"

namespace brisfolk {

void Quad::setWidth(double width) {
    // A negative width becomes scale 0; `size` itself stays.
    if (size.x > 0)
        return DisplayObject::setWidth(width > 0 ? width : 0);
    change(size.x, width);
}

void Quad::setHeight(double height) {
    if (size.y > 0)
        return DisplayObject::setHeight(height > 0 ? height : 0);
    change(size.y, height);
}

void Quad::paint(Painter& painter, const PaintState& state) const {
    painter.fill(state, localBounds(), _color);
}

} // namespace brisfolk
