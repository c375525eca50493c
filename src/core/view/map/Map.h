#pragma once

#include "core/utils/GameSprite.h"

namespace brisfolk {

// TODO: build this view.
class Map : public GameSprite {
public:
    enum class District { TOWN = 101, SUBURBS = 102 };

    void start() {}
    void activate() {}
    void deactivate() {}
    void tick() {}
    void switchLocation() {}
    District district() const { return District::TOWN; }
};

} // namespace brisfolk
