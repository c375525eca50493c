/*
 * Puts each rectangle at the left end of what is free on the lowest shelf that holds it, or opens
 * a new shelf beneath the used area.
 */
#include "platform/graphics/ShelfPacker.h"

namespace brisfolk {

std::optional<Box> ShelfPacker::place(int width, int height) {
    Box* lowest = nullptr;
    for (Box& shelf : shelves)
        if (shelf.width() >= width && shelf.height() >= height &&
            (!lowest || shelf.height() < lowest->height()))
            lowest = &shelf;
    if (!lowest) {
        if (width > sheet.width() || _used.bottom + height > sheet.height())
            return std::nullopt;
        lowest = &shelves.emplace_back(Box{0, _used.bottom, sheet.width(), _used.bottom + height});
    }
    // A shelf keeps the height of its first rectangle: one 10 high on a shelf of 30 leaves 20
    // unused.
    const Box place{lowest->left, lowest->top, lowest->left + width, lowest->top + height};
    lowest->left = place.right;
    _used = _used.united(place);
    return place;
}

} // namespace brisfolk
