#pragma once

#include "platform/display/Image.h"
#include "platform/display/Input.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace brisfolk {

/// A picture with a label that can be tapped. Without a pressed texture it shrinks a little under the finger,
/// and without a disabled one it fades.
class Button : public Sprite {
public:
    /// A touch that began on the button has ended on it.
    static constexpr EventType<> TRIGGERED{"triggered"};

    explicit Button(const Texture& upState, const Texture& downState = {}, const Texture& disabledState = {});

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    std::string text() const { return label ? label->text() : std::string(); }
    /// The label shrinks to fit its bounds.
    void setText(std::string_view text);
    /// Both apply to a label that is set afterwards.
    void setTextFormat(const TextFormat& format) { textFormat = format; }
    void setTextBounds(const Rect& bounds) { textBounds = bounds; }

    void setUpState(const Texture& texture);
    /// Tints the picture, and not the label.
    void setColor(Color color) { body->setColor(color); }
    void setScaleWhenDown(double scale) { scaleWhenDown = scale; }
    void setAlphaWhenDisabled(double alpha);
    /// For a button that has just come to mean something else under the finger, or whose last tap a double
    /// tap must not repeat: the rest of a quick run of taps belongs to what the first of them did, and only a
    /// fresh tap is taken.
    void ignoreRepeatTaps() { repeatTapsIgnored = true; }

    /// Holds what is drawn on the button, so that it is pressed along with it.
    Sprite& face() const { return *_face; }

    Rect localBounds() const override { return {0, 0, upState.width, upState.height}; }

protected:
    // A button answers a touch as a whole, wherever its face and label lie.
    DisplayObject* hitTestLocal(Point local) override {
        return DisplayObject::hitTestLocal(local); // NOLINT(bugprone-parent-virtual-call)
    }

private:
    void onTouch(const Touch& touch);
    void showState();

    Texture upState;
    Texture downState;
    Texture disabledState;
    Sprite* _face;
    Image* body;
    TextField* label = nullptr;
    TextFormat textFormat;
    Rect textBounds;
    double scaleWhenDown = 0.9;
    double alphaWhenDisabled = 0.5;
    bool _enabled = true;
    /// The current touch began here while the button was enabled, and is still near it.
    bool armed = false;
    bool down = false;
    bool repeatTapsIgnored = false;
};

} // namespace brisfolk
