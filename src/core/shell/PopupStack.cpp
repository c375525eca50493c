/*
 * Stacks popups over a dimming overlay and runs the fortune wheel between the two. The overlay
 * takes touches while it is dimmed, and a tap on it asks the top popup to close. It is lifted when
 * the last popup is removed, unless the wheel is still turning.
 */
#include "core/shell/PopupStack.h"

#include "core/managers/Sounds.h"
#include "core/view/ui/components/FortuneWheel.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace brisfolk {

PopupStack::PopupStack()
    : popupOverlay(&add<Quad>(GameContext::WIDTH, GameContext::HEIGHT, BLACK)),
      popupContainer(&add<Sprite>()) {
    popupOverlay->setAlpha(0);
    // While it is clear, touches must reach the game below.
    popupOverlay->setTouchable(false);
    addListener(*popupOverlay, InputEvent::TOUCH, &PopupStack::onOverlayTouch);
}

void PopupStack::addPopup(std::unique_ptr<Popup> made, bool playSound) {
    if (popupStack.empty())
        dim();
    else
        popupStack.back()->moveToBackground();

    Popup& popup = popupContainer->addChild(std::move(made));
    popupStack.push_back(&popup);
    droppingIn = popup;
    popup.setPosition(GameContext::WIDTH / 2.0, -popup.height());
    tween(popup, 0.5, {.y = GameContext::HEIGHT / 2.0},
          {.ease = Ease::backOut, .delay = 0.1, .onComplete = [this, &popup] {
               // A newer popup may have taken the place meanwhile, and its own drop must not be
               // cut short.
               if (droppingIn.get() == &popup)
                   droppingIn = {};
           }});
    if (playSound)
        Sounds::playJingle(Sounds::POPUP);
    popup.onShown();
}

void PopupStack::removePopup(Popup& popup) {
    // The popup below comes forward at once, without waiting for this one to leave the container.
    std::erase(popupStack, &popup);
    if (!popupStack.empty()) {
        popupStack.back()->moveToForegrund();
    } else if (!wheelTurning) {
        popupOverlay->setTouchable(false);
        tween(*popupOverlay, 0.2, {.alpha = 0});
    }
}

void PopupStack::showWheel(double chance, double result, std::function<void()> callback) {
    dim();
    wheelTurning = true;
    // The wheel is made from the handler of its own end, so the two meet through a holder.
    auto& holder = addChildAt(std::make_unique<Sprite>(), getChildIndex(*popupOverlay) + 1);
    auto& wheel = holder.add<FortuneWheel>(chance, result, [this, &holder, callback = std::move(callback)] {
        // Cleared before the callback, so that a popup closed from then on can lift the overlay.
        // Nothing here lifts it after the wheel itself.
        wheelTurning = false;
        callback();
        tween(holder, 0.3, {.alpha = 0},
              {.delay = 0.3, .onComplete = [&holder] { holder.removeFromParent(); }});
    });
    wheel.setPosition(GameContext::WIDTH / 2.0, GameContext::HEIGHT / 2.0);
    wheel.setScale(0);
    tween(wheel, 0.4, {.scale = 1},
          {.ease = Ease::backOut, .delay = 0.5, .onComplete = [&wheel] { wheel.spin(); }});
}

void PopupStack::dim() {
    popupOverlay->setTouchable(true);
    tween(*popupOverlay, 0.3, {.alpha = 0.7});
}

void PopupStack::onOverlayTouch(const Touch& touch) {
    // A popup still dropping in ignores the tap, so a quick second tap does not close what has
    // hardly appeared.
    if (touch.phase == TouchPhase::ENDED && !popupStack.empty() && popupStack.back() != droppingIn.get())
        popupStack.back()->dispatchEvent(Popup::CLOSE);
}

} // namespace brisfolk
