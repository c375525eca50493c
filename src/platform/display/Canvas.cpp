#include "platform/display/Canvas.h"

namespace brisfolk {

void Canvas::drawCircle(Point center, double radius, Color color) {
    // A circle that grows step by step would otherwise be drawn once for every step it has taken.
    std::erase_if(circles,
                  [&](const Circle& old) { return (old.center - center).length() + old.radius <= radius; });
    circles.push_back({center, radius, color});
    invalidate();
}

void Canvas::clear() {
    circles.clear();
    invalidate();
}

Rect Canvas::localBounds() const {
    Rect all = circles.empty() ? Rect{} : circles.front().bounds();
    for (const Circle& circle : circles)
        all = all.united(circle.bounds());
    return all;
}

void Canvas::paint(Painter& painter, const PaintState& state) const {
    for (const Circle& circle : circles)
        painter.fillEllipse(state, circle.bounds(), circle.color);
}

} // namespace brisfolk
