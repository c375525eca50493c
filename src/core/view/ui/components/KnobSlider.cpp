/*
 * Lays out a guide, an unseen strip and a knob, and moves the knob with the finger. A touch on the
 * knob starts a drag, whose moves go through follow until the release; a touch on the strip makes
 * the knob jump there. Both end in onKnobMoved, which setKnobPosition does not call.
 */
#include "core/view/ui/components/KnobSlider.h"

#include "core/data/Style.h"
#include "core/data/Textures.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace brisfolk {

KnobSlider::KnobSlider(Point start, double length) : left(start.x), length(length) {
    auto& guide = add<Quad>(length, 6, Style::COLOR_TEXT_MEDIUM);
    strip = &add<Quad>(length, 40);
    // The strip is there to be touched, not seen: at 40 high it is easier to hit than the guide's
    // 6.
    strip->setAlpha(0);
    knob = &add<ExtImage>(Textures::BUTTON_ROUND, true, true);
    knob->setScale(0.4);
    // ExtImage turns touches off, and without them the knob could not be the target that
    // onSingleTouch looks for.
    knob->setTouchable(true);
    guide.centerPivot(false, true);
    strip->centerPivot(false, true);
    for (const auto& child : children())
        child->setPosition(start);

    handleSingleTouch();
    handleRelease();
    addListener(*this, ClickEvent::SINGLE_TOUCH, &KnobSlider::onSingleTouch);
    addListener(*this, ClickEvent::MOVE, [this](const DragStep& step) { follow(step.touch); });
    addListener(*this, ClickEvent::RELEASE, [this] { stopDrag(); });
}

void KnobSlider::onSingleTouch(const Touch& touch) {
    if (touch.target == knob)
        startDrag();
    else if (touch.target == strip)
        follow(touch);
}

void KnobSlider::follow(const Touch& touch) {
    // Keeps knobPosition() from 0 to 1 when the finger leaves the guide: with left at 20 and a
    // length of 100, an x of 150 becomes 120.
    knob->setX(std::clamp(touch.locationIn(*this).x, left, left + length));
    onKnobMoved();
}

} // namespace brisfolk
