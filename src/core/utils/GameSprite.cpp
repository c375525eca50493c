/*
 * Keeps the parts a view owns that are not its children, and retires them when its contents end; a
 * part that arrives after that is retired at once, not stored.
 */
#include "core/utils/GameSprite.h"

#include <algorithm>

namespace brisfolk {

void GameSprite::keep(std::unique_ptr<Scope> part) {
    if (ended())
        retire(std::move(part));
    else
        parts.push_back(std::move(part));
}

void GameSprite::drop(Scope& part) {
    const auto place = std::ranges::find(parts, &part, &std::unique_ptr<Scope>::get);
    if (place == parts.end())
        return;
    // Taken out of the list before retiring, so the list never holds a null.
    auto dropped = std::move(*place);
    parts.erase(place);
    retire(std::move(dropped));
}

void GameSprite::dropParts() {
    for (auto& part : std::exchange(parts, {}))
        retire(std::move(part));
}

void GameSprite::endContents() {
    Sprite::endContents();
    dropParts();
}

} // namespace brisfolk
