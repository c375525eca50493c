/*
 * Shows a count or a price on the badge and moves between the two looks. A number comes in through
 * setCount, which places everything at once, or through animateTo, which locks the button and
 * plays one of three animations. Each animation must end in onSettled, which unlocks the button
 * and starts again if a count came in meanwhile. Only the latest waiting count is kept, so quick
 * changes in between are skipped.
 */
#include "core/view/ui/bottombar/ButtonBadge.h"

#include "core/view/ui/bottombar/RoundButton.h"
#include "core/view/ui/components/ExtImage.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/tween/Tween.h"

namespace brisfolk {
namespace {

constexpr double CIRCLE_WIDTH = 32;
constexpr double TAG_WIDTH = 80;
/// From the button's centre, to the right and up.
constexpr double CORNER = 26;
constexpr double TAG_DROP = 70;
constexpr double PRICE_X = 10;
constexpr double DIAMOND_X = -20;
constexpr double DIAMOND_SCALE = 0.6;

// The one repeat with yoyo plays the tween backwards, so the object narrows to nothing and opens
// again, 0.1 seconds each way.
void flip(DisplayObject& object, double delay = 0, std::function<void()> onComplete = {}) {
    tween(object, 0.1, {.scaleX = 0},
          {.ease = Ease::sineOut,
           .delay = delay,
           .repeat = 1,
           .yoyo = true,
           .onComplete = std::move(onComplete)});
}

} // namespace

ButtonBadge::ButtonBadge(RoundButton& button, int price)
    : button(button), price(price), plate(&add<Sprite>()), label(&add<ExtTextField>("BMBC")),
      diamond(&add<ExtImage>(Textures::ICON_DIAMONDS, true, true)) {
    setTouchable(false);
    auto& picture = plate->add<ExtImage>(Textures::ITEM_COUNTER, true, true);
    // The stretching cell is one unit wide and starts at 15.5, the middle of the circle, so the
    // pill can widen from 32 to 80 without distorting its round ends.
    picture.setScale9Grid({CIRCLE_WIDTH / 2 - 0.5, CIRCLE_WIDTH / 2 - 0.5, 1, 1});
    pill = &picture;
    diamond->setX(DIAMOND_X);
}

Point ButtonBadge::countPlace() const {
    return button.position() + Point{CORNER, -CORNER};
}

Point ButtonBadge::tagPlace() const {
    // With the button at y = 0, the count sits at -26 and the tag at -26 + 70 = 44.
    return {button.x(), countPlace().y + TAG_DROP};
}

// Zero or less selects the price. This overwrites isPriceTag, so a caller that needs the old look
// must read it first.
void ButtonBadge::showNumber(int count) {
    isPriceTag = count <= 0;
    label->fitWidth(isPriceTag ? TAG_WIDTH : CIRCLE_WIDTH - 10);
    label->setText(std::to_string(isPriceTag ? price : count));
    label->centerPivot();
}

// During an animation the count is only stored, and onSettled later animates to it, so running
// tweens are not disturbed.
void ButtonBadge::setCount(int count) {
    if (animating) {
        nextCount = count;
        return;
    }
    showNumber(count);
    setPosition(isPriceTag ? tagPlace() : countPlace());
    pill->setWidth(isPriceTag ? TAG_WIDTH : CIRCLE_WIDTH);
    label->setX(isPriceTag ? PRICE_X : 0);
    diamond->setScale(DIAMOND_SCALE);
    diamond->setVisible(isPriceTag);
}

void ButtonBadge::animateTo(int count) {
    if (std::exchange(animating, true)) {
        nextCount = count;
        return;
    }
    button.setEnabled(false);
    // Has to be read before showNumber replaces it, or every change would look like one within the
    // same look.
    const bool wasPriceTag = isPriceTag;
    showNumber(count);
    if (isPriceTag == wasPriceTag)
        flipCount();
    else if (isPriceTag)
        turnIntoPriceTag();
    else
        turnIntoCount();
}

// The plate flips while the badge travels for 0.3 seconds, then the pill widens and the label
// slides aside until 0.5, and the diamond bounces in until 1.0. The diamond finishes last, so its
// tween is the one that calls onSettled.
void ButtonBadge::turnIntoPriceTag() {
    label->setVisible(false);
    flip(*plate);
    tween(*this, 0.3, {.x = tagPlace().x, .y = tagPlace().y});
    tween(*pill, 0.2, {.width = TAG_WIDTH}, {.ease = Ease::expoIn, .delay = 0.3});
    tween(*label, 0.2, {.x = PRICE_X},
          {.ease = Ease::expoIn, .delay = 0.3, .onStart = [this] { label->setVisible(true); }});
    diamond->setScale(2 * DIAMOND_SCALE);
    tween(*diamond, 0.5, {.scale = DIAMOND_SCALE},
          {.ease = Ease::bounceOut,
           .delay = 0.5,
           .onStart = [this] { diamond->setVisible(true); },
           .onComplete = [this] { onSettled(); }});
}

// The pill shrinks first, and the badge sets off at 0.2 seconds while the plate flips. The label
// returns at 0.275, just before the plate is at its narrowest at 0.3. The journey ends last, at
// 0.5, and settles the badge.
void ButtonBadge::turnIntoCount() {
    diamond->setVisible(false);
    label->setVisible(false);
    label->setX(0);
    tween(*pill, 0.1, {.width = CIRCLE_WIDTH});
    flip(*plate, 0.2);
    setTimeout(*this, 275, [this] { label->setVisible(true); });
    tween(*this, 0.3, {.x = countPlace().x, .y = countPlace().y},
          {.delay = 0.2, .onComplete = [this] { onSettled(); }});
}

void ButtonBadge::flipCount() {
    flip(*plate);
    flip(*label, 0, [this] { onSettled(); });
}

void ButtonBadge::onSettled() {
    // The flag must be cleared before animateTo is called, which would otherwise store the count
    // again and never play it.
    animating = false;
    button.setEnabled(true);
    if (const auto count = std::exchange(nextCount, std::nullopt))
        animateTo(*count);
}

void ButtonBadge::stretchIn(double seconds, double delay) {
    setVisible(true);
    // Only the badge's own scaleX is used here. The flips scale the plate and the label, so the
    // two effects can overlap.
    setScaleX(0);
    tween(*this, seconds, {.scaleX = 1}, {.ease = Ease::expoOut, .delay = delay});
}

} // namespace brisfolk
