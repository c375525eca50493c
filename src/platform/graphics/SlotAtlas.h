#pragma once

#include "platform/graphics/Texture.h"

#include <vector>

namespace brisfolk {

/// Pages of equal slots for pictures that are made while the game runs and made again when they change, such
/// as the charts of a page of rows. Pictures drawn side by side then come from one page, and so share a draw
/// call. A slot is free again when the last copy of its texture has gone, and a page goes with its last slot,
/// but for the newest page, which stays with the atlas: pictures that are all dropped and made again, as at
/// an update of them all, would otherwise make a page each time.
///
/// As a frame keeps the textures that it shows, a picture made again never takes the slot of the one that is
/// still on the screen: the frame that shows the new one always differs from the last.
class SlotAtlas {
public:
    /// Slots of so many pixels, up to `slotsPerPage` on a page, and fewer if the device's pages are smaller.
    SlotAtlas(int width, int height, int slotsPerPage);

    /// Whether it keeps bitmaps of that size.
    bool fits(int width, int height) const { return width == slotWidth && height == slotHeight; }
    /// A texture of one pixel to the unit. The bitmap must fit.
    Texture add(const Bitmap& bitmap);

private:
    struct Page;
    struct Slot;

    std::shared_ptr<Page> pageWithRoom();

    int slotWidth;
    int slotHeight;
    int slotsPerPage;
    std::vector<std::weak_ptr<Page>> pages;
    std::shared_ptr<Page> newest;
};

} // namespace brisfolk
