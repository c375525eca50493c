/*
 * Fades in a dark layer and keeps it up for as long as at least one owner holds a lock.
 */
#include "core/shell/InputLock.h"

#include "core/utils/GameContext.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace brisfolk {

InputLock::InputLock() {
    auto& lockLayer = add<Quad>(GameContext::WIDTH, GameContext::HEIGHT, BLACK);
    lockLayer.setAlpha(0);
    tween(lockLayer, 0.3, {.alpha = 0.7});
}

void InputLock::lock(const void* owner, const std::string& msg) {
    // A set, not a counter: an owner that locks twice is released by one unlock.
    locks.insert(owner);
    // An empty message stops before the exchange, so a later owner can still set the text.
    if (msg.empty() || std::exchange(hasMessage, true))
        return;
    auto& lockTF = add<ExtTextField>("BMBC", 400);
    lockTF.setText(msg);
    lockTF.setPosition(40, (GameContext::HEIGHT - lockTF.height()) / 2);
}

void InputLock::unlock(const void* owner) {
    locks.erase(owner);
    if (locks.empty())
        removeFromParent();
}

} // namespace brisfolk
