#pragma once

#include "core/utils/GameSprite.h"

namespace brisfolk {

// TODO: build this view.
class BottomBar : public GameSprite {
public:
    enum State { ONTOP, HIDDEN, SHOWING, HIDING };

    void start() {}

    /// Only the root object, which slides the bar, writes it.
    State state = ONTOP;
};

} // namespace brisfolk
