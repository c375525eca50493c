/*
 * Darkens the view around a round hole, with a text beside it or centred. The constructor makes
 * the layer and the text once, and each `show` fits them to a new mark and fades the layer in
 * again.
 */
#include "core/shell/Spotlight.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Canvas.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace brisfolk {
namespace {

constexpr double CALLBACK_DELAY_MILLISECONDS = 50;
constexpr double PULSE_GROWTH = 30;

} // namespace

Spotlight::Spotlight()
    : markOverlay(&add<Quad>(GameContext::WIDTH, GameContext::HEIGHT, 0x121212)),
      markTf(&add<ExtTextField>("BMBC", 400)) {
    setTouchable(false);
    markOverlay->setMaskMode(MaskMode::OUTSIDE);
}

void Spotlight::show(const Mark& mark) {
    // `closeOnTap` makes the spotlight touchable, so this test keeps a repeated `show` from adding
    // a second listener.
    if (mark.closeOnTap && !touchable())
        closeOnTap(mark.closeCallback);
    if (mark.closeOnTap || !mark.text.empty())
        showText(mark);
    showHole(mark);
    markOverlay->setAlpha(0);
    tween(*markOverlay, 1, {.alpha = 0.7});
}

void Spotlight::closeOnTap(const std::function<void()>& closeCallback) {
    setTouchable(true);
    handleClick();
    addListener(*this, ClickEvent::CLICK, [this, closeCallback] {
        removeFromParent();
        // The spotlight is gone by then, so the wait belongs to the life.
        if (closeCallback)
            setTimeout(player(), CALLBACK_DELAY_MILLISECONDS, closeCallback);
    });
}

void Spotlight::showText(const Mark& mark) {
    markTf->setText(mark.closeOnTap ? mark.text + "\n\n" + Texts::UTIL_TAP_TO_CONTINUE : mark.text);
    const double middle = GameContext::HEIGHT / 2.0;
    // The text goes above a target in the lower half: y 500, radius 80 and a text 120 high give
    // 300. For a target in the upper half it goes below instead.
    double top = mark.target.y - mark.radius - markTf->height();
    if (mark.ceneterText)
        top = middle - markTf->height() / 2;
    else if (mark.target.y < middle)
        top = mark.target.y + mark.radius;
    markTf->setPosition(40, top);
}

void Spotlight::showHole(const Mark& mark) {
    // Without a hole the whole layer is dark. The early return also keeps a radius of 0 out of the
    // division below.
    if (mark.radius <= 0)
        return markOverlay->clearMask();
    auto& hole = markOverlay->setMask<Canvas>();
    // Drawn around its own origin, so that scaling leaves the centre on the target.
    hole.drawCircle({}, mark.radius);
    hole.setPosition(mark.target);
    // The hole shrinks to half the drawn radius, and the pulse starts when that is done. A radius
    // of 60 settles at 30, then swings up to scale 90 / 120 = 0.75, which is 45.
    tween(hole, 0.5, {.scale = 0.5});
    if (mark.pulse)
        tween(hole, 0.4, {.scale = (mark.radius + PULSE_GROWTH) / (2 * mark.radius)},
              {.delay = 0.5, .repeat = FOREVER, .yoyo = true});
}

} // namespace brisfolk
