#pragma once

#include "platform/graphics/Box.h"
#include "platform/graphics/Color.h"

#include <memory>
#include <vector>

struct _XDisplay;

namespace brisfolk {

/// Sees an X screen as the player does. The screen must be of the size of the game's window, and have no
/// window manager and no other window: scripts/bench makes one.
class Onlooker {
public:
    /// Throws when there is no such screen.
    Onlooker();

    /// In rows from the top. Where no window has drawn they are black.
    std::vector<Color> colorsIn(const Box& area) const;
    /// Takes the window off the screen, as a window manager does to minimise it.
    void minimiseWindow() const;

private:
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display;
};

} // namespace brisfolk
