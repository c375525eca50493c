#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace brisfolk {

/// Filled circles, whose edges are smooth at every scale: the hole of a spotlight, the scratches on a card.
class Canvas : public DisplayObject {
public:
    void drawCircle(Point center, double radius, Color color = WHITE);
    void clear();

    Rect localBounds() const override;

protected:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    struct Circle {
        Point center;
        double radius;
        Color color;

        Rect bounds() const { return {center.x - radius, center.y - radius, 2 * radius, 2 * radius}; }
    };

    std::vector<Circle> circles;
};

} // namespace brisfolk
