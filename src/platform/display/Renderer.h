#pragma once

#include "platform/display/Stage.h"
#include "platform/graphics/Batcher.h"
#include "platform/graphics/GlyphCache.h"

namespace brisfolk {

/// Keeps the picture of the `Graphics` device up to date with a stage. It flattens the display list, compares
/// the result with the last frame, and draws only the places where the two differ.
class Renderer {
public:
    /// The work that the last call of `render` gave the device.
    struct Statistics {
        int drawCalls = 0;
        int pixelsRedrawn = 0;
    };

    /// Answers whether the picture is another than before, and so has to be presented.
    bool render(const Stage& stage);
    const Statistics& statistics() const { return _statistics; }

private:
    GlyphCache glyphs;
    Batcher batcher;
    Frame shown;
    Frame next;
    Statistics _statistics;
};

} // namespace brisfolk
