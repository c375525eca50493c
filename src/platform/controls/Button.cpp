/*
 * Follows a touch from its start to its end and fires only if it ends near enough to the button.
 * Touches and setters change a few flags and textures, and showState then derives the whole look
 * from them, so whatever changes that state must call it.
 */
#include "platform/controls/Button.h"

namespace brisfolk {
namespace {

/// How far a finger may stray from the button and still press it.
constexpr double SLACK = 20;
/// How far a pressed texture's face lies below the other's.
constexpr double PRESS_DEPTH = 2;

} // namespace

Button::Button(const Texture& up, const Texture& pressed, const Texture& disabled)
    : upState(up), downState(pressed), disabledState(disabled), _face(&add<Sprite>()),
      body(&_face->add<Image>(up)), textBounds{0, 0, up.width, up.height} {
    _face->centerPivot();
    // With the position equal to the pivot the face stays where it was but shrinks about its
    // centre: at 100 by 40 both are (50, 20).
    _face->setPosition(_face->pivot());
    addListener(*this, InputEvent::TOUCH, &Button::onTouch);
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    // Disabling in mid-touch drops that touch, so lifting the finger triggers nothing.
    if (!enabled)
        armed = down = false;
    showState();
}

void Button::setText(std::string_view text) {
    if (!label) {
        label = &_face->add<TextField>(textFormat, textBounds.width, textBounds.height);
        label->setShrinkToFit(true);
        showState();
    }
    label->setText(text);
}

void Button::setUpState(const Texture& texture) {
    upState = texture;
    showState();
}

void Button::setAlphaWhenDisabled(double alpha) {
    alphaWhenDisabled = alpha;
    showState();
}

void Button::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN) {
        // The first tap of a new run ends the ignoring; until then no touch can arm the button.
        if (touch.tapCount <= 1)
            repeatTapsIgnored = false;
        armed = _enabled && !repeatTapsIgnored;
    }
    if (!armed || touch.phase == TouchPhase::HOVER)
        return;

    // Measured on the button and not on its shrinking face: 100 by 40 reaches from -20 to 120
    // across and from -20 to 60 down.
    const Rect reach{-SLACK, -SLACK, upState.width + 2 * SLACK, upState.height + 2 * SLACK};
    const bool within = reach.contains(touch.locationIn(*this));
    // Straying out of reach only releases the look. The touch stays armed, so sliding back presses
    // the button again.
    armed = touch.phase == TouchPhase::BEGAN || touch.phase == TouchPhase::MOVED;
    down = armed && within;
    showState();
    // Sent last, so listeners find the button already released.
    if (touch.phase == TouchPhase::ENDED && within)
        dispatchEvent(TRIGGERED);
}

void Button::showState() {
    // A texture without a page counts as not given: the up texture is then drawn, scaled down or
    // faded instead.
    const Texture& special = !_enabled ? disabledState : down ? downState : upState;
    const bool drawn = special.page != nullptr;
    body->setTexture(drawn ? special : upState);
    _face->setScale(down && !drawn ? scaleWhenDown : 1);
    _face->setAlpha(!_enabled && !drawn ? alphaWhenDisabled : 1);
    if (label)
        label->setPosition(textBounds.x, textBounds.y + (down && drawn ? PRESS_DEPTH : 0));
}

} // namespace brisfolk
