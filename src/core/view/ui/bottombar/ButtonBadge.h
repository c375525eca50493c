#pragma once

#include "platform/display/Sprite.h"

namespace brisfolk {

class ExtTextField;
class RoundButton;

/// The badge of a round button: a circle at its corner with the free uses left or, when none is left, a tag
/// under it with the price in gems. The button takes no taps while the badge is on the move.
class ButtonBadge : public Sprite {
public:
    /// The badge goes into the button's parent.
    ButtonBadge(RoundButton& button, int price);

    /// At once.
    void setCount(int count);
    /// A change that comes during an animation waits for its end.
    void animateTo(int count);
    /// Shows the badge, stretching it sideways from nothing.
    void stretchIn(double seconds, double delay = 0);

private:
    void showNumber(int count);
    void turnIntoPriceTag();
    void turnIntoCount();
    void flipCount();
    void onSettled();
    Point countPlace() const;
    Point tagPlace() const;

    RoundButton& button;
    int price;
    /// Holds the pill, so that it can flip and widen at the same time.
    Sprite* plate;
    DisplayObject* pill;
    ExtTextField* label;
    DisplayObject* diamond;

    bool isPriceTag = false;
    bool animating = false;
    std::optional<int> nextCount;
};

} // namespace brisfolk
