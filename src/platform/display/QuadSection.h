#pragma once

#include "platform/display/Image.h"

#include <algorithm>

namespace brisfolk {

/// An image of which only a pie section is drawn: from 12 o'clock, clockwise, over `ratio` of a full turn.
class QuadSection : public Image {
public:
    using Image::Image;

    double ratio() const { return _ratio; }
    void setRatio(double ratio) { change(_ratio, ratio > 0 ? std::min(ratio, 1.0) : 0); }

protected:
    void paint(Painter& painter, const PaintState& state) const override {
        if (texture().page)
            painter.drawSection(state, texture(), _ratio, color());
    }

private:
    double _ratio = 1;
};

} // namespace brisfolk
