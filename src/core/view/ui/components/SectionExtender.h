#pragma once

#include "core/utils/GameContext.h"
#include "core/utils/StackingRank.h"
#include "platform/display/Quad.h"

namespace brisfolk {

/// Invisible room below a tall page, so that its last row can be scrolled clear of the bottom bar.
class SectionExtender : public Quad {
public:
    /// What the bottom bar covers of a page.
    static constexpr int BOTTOM_MARGIN = 160;

    SectionExtender() : Quad(GameContext::WIDTH, BOTTOM_MARGIN + 100) { setAlpha(0); }

    int stackingRank() const override { return StackingRank::SPACER; }
};

} // namespace brisfolk
