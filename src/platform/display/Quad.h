#pragma once

#include "platform/display/DisplayObject.h"

namespace brisfolk {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE) : size{width, height}, _color(color) {}

    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }

    /// Also for a quad that was made with no size, which scaling could not grow.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override { return {0, 0, size.x, size.y}; }

protected:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    Point size;
    Color _color;
};

} // namespace brisfolk
