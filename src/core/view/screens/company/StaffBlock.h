#pragma once

#include "core/view/screens/Block.h"

#include <functional>

namespace brisfolk {

/// The row of somebody on the payroll, with the button that fires them beside their name.
class StaffBlock : public Block {
protected:
    using Block::Block;

    /// After `preprepareView`. `fire` runs on the player's yes, by when the row may be gone.
    void addFireButton(const std::string& name, std::function<void()> fire);
    /// Keeps the title left of `rightEdge`.
    void fitTitle(double rightEdge);

    /// "-$2.5/s"
    static std::string describeCost(double loss);
};

} // namespace brisfolk
