#pragma once

#include "core/utils/GameSprite.h"

#include <functional>

namespace brisfolk {

/// Shows a draw that has already been made: a disc whose green sector is the chance, which spins under a
/// marker and stops on the green exactly when `result < chance`. Its origin is the hub.
class FortuneWheel : public GameSprite {
public:
    /// Both numbers run from 0 to 1. The callback runs when the disc has stopped.
    FortuneWheel(double chance, double result, std::function<void()> callback);

    void spin();

private:
    double result;
    std::function<void()> callback;
    DisplayObject* disc;
};

} // namespace brisfolk
