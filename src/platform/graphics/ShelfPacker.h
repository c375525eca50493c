#pragma once

#include "platform/graphics/Box.h"

#include <optional>
#include <vector>

namespace brisfolk {

/// Finds places for rectangles on a sheet, side by side on shelves. It packs tightest when the tallest come
/// first.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : sheet{0, 0, width, height} {}

    /// Nothing when the sheet has no room left.
    std::optional<Box> place(int width, int height);
    /// Around everything that has been placed.
    const Box& used() const { return _used; }

private:
    Box sheet;
    Box _used;
    /// What is still free of each shelf.
    std::vector<Box> shelves;
};

} // namespace brisfolk
