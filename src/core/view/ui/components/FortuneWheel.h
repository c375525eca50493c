#pragma once

#include "core/utils/GameSprite.h"

namespace brisfolk {

// TODO: build this view.
class FortuneWheel : public GameSprite {
public:
    FortuneWheel(double, double, std::function<void()> callback) : callback(std::move(callback)) {}

    void spin() { callback(); }

private:
    std::function<void()> callback;
};

} // namespace brisfolk
