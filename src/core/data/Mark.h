#pragma once

#include "platform/graphics/Geometry.h"

#include <functional>
#include <string>

namespace brisfolk {

/// Where the tutorial's spotlight shines, and what it says.
struct Mark {
    Point target;
    /// The hole closes in from twice this diameter to this one; 0 dims the whole canvas.
    int radius = 60;
    bool pulse = true;
    std::string text;
    bool closeOnTap = false;
    /// Runs a moment after the closing tap.
    std::function<void()> closeCallback;
    /// Puts the text in the middle of the canvas instead of beside the hole.
    bool ceneterText = false;
};

} // namespace brisfolk
