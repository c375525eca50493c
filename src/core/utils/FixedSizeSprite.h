#pragma once

#include "platform/display/Sprite.h"

namespace brisfolk {

/// A sprite that measures the same whatever it holds.
class FixedSizeSprite : public Sprite {
public:
    FixedSizeSprite(int w, int h) : w(w), h(h) {}

    Rect localBounds() const override { return {0, 0, static_cast<double>(w), static_cast<double>(h)}; }

private:
    int w;
    int h;
};

} // namespace brisfolk
