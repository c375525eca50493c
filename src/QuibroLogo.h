#pragma once

#include "platform/display/Sprite.h"

namespace brisfolk {

/// The splash's logo: five pictures on one square that move in a short loop.
class QuibroLogo : public Sprite {
public:
    QuibroLogo();

private:
    DisplayObject& addLayer(std::string_view drawing);
    void showPhase();

    DisplayObject* rays;
    DisplayObject* clouds;
    DisplayObject* coin;
    DisplayObject* sparkles;
    /// From 0 to 1 over the loop.
    double phase = 0;
};

} // namespace brisfolk
