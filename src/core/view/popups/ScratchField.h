#pragma once

#include "platform/display/Sprite.h"

namespace brisfolk {

class Canvas;
class Quad;

/// One field of a scratch card: the picture of a prize under a cover that a finger rubs off.
class ScratchField : public Sprite {
public:
    static constexpr double W = 180;
    static constexpr double H = 110;

    ScratchField();

    /// Points are in the field's own units. Its border does not count.
    static bool holds(Point point) { return point.x > 0 && point.x < W && point.y > 0 && point.y < H; }

    void setPicture(std::string_view texture);
    /// Marks this as the field that the player has picked.
    void choose();
    void scratch(Point point);
    /// Wipes the rest of the cover away, from the last scratch outwards.
    void uncover();
    /// Lets the prize show faintly through the cover; a later `order` starts a little later.
    void reveal(int order);

private:
    void setFrame(double thickness, Color color);

    Quad* frame;
    Sprite* cover;
    DisplayObject* questionMark;
    Canvas* scratches;
    Point lastScratch;
    double radius;
};

} // namespace brisfolk
