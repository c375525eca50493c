#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

class Stage;
class TextField;

/// A debugger build's corner display of how hard the display list works.
class DisplayStats : public Sprite {
public:
    explicit DisplayStats(const Stage& stage);

private:
    void refresh();

    TextField* readout;
    Timer timer{*this};
    int framesBefore = 0;
};

} // namespace brisfolk
