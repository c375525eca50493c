/*
 * Spreads bitmaps over shared texture pages. Large ones become textures at once; the others wait
 * as indices, tallest first, while one page after another takes what fits. Results are stored by
 * index, so the textures keep the order of the bitmaps however they were packed.
 */
#include "platform/graphics/Atlas.h"

#include "platform/graphics/BitmapOps.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/ShelfPacker.h"
#include "platform/runtime/Device.h"

namespace brisfolk {
namespace {

constexpr int LARGEST_ATLAS = 4096;

struct Placement {
    std::size_t index;
    /// With the border of one pixel.
    Box box;
};

/// Fills one page, and leaves in `waiting` what found no room on it.
void packPage(std::span<const Bitmap> bitmaps, std::vector<std::size_t>& waiting, ShelfPacker packer,
              std::vector<Texture>& textures) {
    // All places are settled before the page exists, because it is made only as large as the area
    // the packer used.
    std::vector<Placement> placements;
    std::erase_if(waiting, [&](std::size_t index) {
        const std::optional<Box> box = packer.place(bitmaps[index].width + 2, bitmaps[index].height + 2);
        if (box)
            placements.push_back({index, *box});
        return box.has_value();
    });

    const auto page = device<Graphics>().createPage(packer.used().width(), packer.used().height());
    for (const auto& [index, box] : placements) {
        page->write(box.left, box.top, extruded(bitmaps[index]));
        // The border is left out again: a bitmap of 10 by 10 takes a box of 12 by 12, and its
        // region is the inner 10 by 10.
        const Rect region = box.grown(-1).rect();
        textures[index] = {.page = page,
                           .region = region,
                           .width = region.width,
                           .height = region.height,
                           .opaque = isOpaque(bitmaps[index])};
    }
}

} // namespace

std::vector<Texture> packIntoAtlases(std::span<const Bitmap> bitmaps) {
    const int side = std::min(LARGEST_ATLAS, device<Graphics>().maxPageSize());
    std::vector<Texture> textures(bitmaps.size());
    std::vector<std::size_t> waiting;
    for (std::size_t index = 0; index < bitmaps.size(); ++index) {
        // With a side of 4096 the limit is 512. Whatever waits is thus far smaller than an empty
        // page, which the loop below needs to come to an end.
        if (std::max(bitmaps[index].width, bitmaps[index].height) > side / 8)
            textures[index] = makeTexture(bitmaps[index]);
        else
            waiting.push_back(index);
    }
    std::ranges::stable_sort(waiting, std::greater(),
                             [&](std::size_t index) { return bitmaps[index].height; });
    while (!waiting.empty())
        packPage(bitmaps, waiting, {side / 2, side}, textures);
    return textures;
}

} // namespace brisfolk
