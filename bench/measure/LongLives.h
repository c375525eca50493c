#pragma once

#include "support/game/Saves.h"

namespace brisfolk {

/// Fills the store with three lives, each with a photo and 10,000 points of history. The last is that of
/// `Saves::late`.
inline void storeLongLives() {
    constexpr int THREE_WEEKS = 21 * 24 * 60;
    const Saves::StoredLife life{
        .minutes = THREE_WEEKS - 1, .points = 10'000, .assets = 11e6, .face = "photo"};
    Saves::storeLives({life, life, life});
}

} // namespace brisfolk
