/*
 * Keeps equal bitmaps in one column of bordered slots per page. A texture's page pointer shares
 * ownership of a `Slot`, which in turn owns its `Page`, so dropping the last copy frees the slot.
 * `pages` only watches the pages, while `newest` owns one.
 */
#include "platform/graphics/SlotAtlas.h"

#include "platform/graphics/BitmapOps.h"
#include "platform/graphics/Graphics.h"
#include "platform/runtime/Device.h"

#include <algorithm>
#include <cassert>

namespace brisfolk {

/// Each slot has a border of one pixel that repeats its edge, so that smoothing never reaches a neighbour.
struct SlotAtlas::Page {
    std::shared_ptr<TexturePage> sheet;
    std::vector<bool> taken;
};

struct SlotAtlas::Slot {
    Slot(std::shared_ptr<Page> page, std::size_t index) : page(std::move(page)), index(index) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    // The body runs before the members go, so the page is still there to be marked.
    ~Slot() { page->taken[index] = false; }

    std::shared_ptr<Page> page;
    std::size_t index;
};

// Each slot needs two more pixels for its border: a limit of 2048 and slots 100 high give 2048 /
// 102 = 20 at most. `slotsPerPage` must be at least 1, as std::clamp needs ordered bounds.
SlotAtlas::SlotAtlas(int width, int height, int slotsPerPage)
    : slotWidth(width), slotHeight(height),
      slotsPerPage(std::clamp(device<Graphics>().maxPageSize() / (height + 2), 1, slotsPerPage)) {}

Texture SlotAtlas::add(const Bitmap& bitmap) {
    assert(fits(bitmap.width, bitmap.height));
    const std::shared_ptr<Page> page = pageWithRoom();
    const auto index = static_cast<std::size_t>(std::ranges::find(page->taken, false) - page->taken.begin());
    page->taken[index] = true;
    // With slots 100 high, slot 2 starts at 204 and its picture, inside the border, at 205.
    const int top = static_cast<int>(index) * (slotHeight + 2);
    page->sheet->write(0, top, extruded(bitmap));

    TexturePage* sheet = page->sheet.get();
    const Rect region{1, top + 1.0, static_cast<double>(slotWidth), static_cast<double>(slotHeight)};
    // The pointer leads to the sheet but counts owners of the slot.
    return {.page = {std::make_shared<Slot>(page, index), sheet},
            .region = region,
            .width = region.width,
            .height = region.height,
            .opaque = isOpaque(bitmap)};
}

std::shared_ptr<SlotAtlas::Page> SlotAtlas::pageWithRoom() {
    // With the expired pages gone, lock() below finds a page each time.
    std::erase_if(pages, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    for (const std::weak_ptr<Page>& known : pages) {
        std::shared_ptr<Page> page = known.lock();
        if (std::ranges::find(page->taken, false) != page->taken.end())
            return page;
    }
    auto page =
        std::make_shared<Page>(device<Graphics>().createPage(slotWidth + 2, slotsPerPage * (slotHeight + 2)),
                               std::vector<bool>(static_cast<std::size_t>(slotsPerPage)));
    pages.push_back(page);
    newest = page;
    return page;
}

} // namespace brisfolk
