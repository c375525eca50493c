#pragma once

#include "core/view/ui/components/ClickDispatcher.h"

namespace brisfolk {

/// What both sliders are made of: a guide line with a knob that is dragged, or that jumps to a tap on the
/// guide.
class KnobSlider : public ClickDispatcher {
protected:
    /// The guide starts at `start` and runs to the right.
    KnobSlider(Point start, double length);

    /// From 0 at the guide's left end to 1 at its right.
    double knobPosition() const { return (knob->x() - left) / length; }
    void setKnobPosition(double position) { knob->setX(left + position * length); }
    /// The player has moved the knob.
    virtual void onKnobMoved() = 0;

private:
    void onSingleTouch(const Touch& touch);
    void follow(const Touch& touch);

    double left;
    double length;
    DisplayObject* strip;
    DisplayObject* knob;
};

} // namespace brisfolk
