/*
 * Finds glyphs by font, character, size, pen step and slant, rasterising and packing those it does
 * not yet hold. A full page is replaced rather than extended, so whoever still draws from the old
 * one must own it.
 */
#include "platform/graphics/GlyphCache.h"

#include "platform/graphics/BitmapOps.h"
#include "platform/graphics/Graphics.h"
#include "platform/runtime/Device.h"

namespace brisfolk {
namespace {

constexpr int PAGE_SIDE = 1024;

} // namespace

std::size_t GlyphCache::Hash::operator()(const Key& key) const {
    const std::size_t variant = static_cast<std::size_t>(key.sizeStep) * PEN_STEPS + key.penStep;
    return std::hash<const Font*>{}(key.font) + (variant << 10) + key.character;
}

const GlyphCache::Glyph& GlyphCache::find(const Key& key) {
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    const Glyph glyph = add(key.font->typeface().rasterize(
        {key.character, 1.0 * key.sizeStep / SIZE_STEPS, 1.0 * key.penStep / PEN_STEPS, key.italic}));
    // The entry is made only after add() has returned, because add() may empty the map.
    return glyphs[key] = glyph;
}

GlyphCache::Glyph GlyphCache::add(const GlyphPicture& picture) {
    const Bitmap& ink = picture.bitmap;
    // A margin of one pixel separates neighbours on the page; the region returned below leaves it
    // out again.
    const Bitmap padded = cropped(ink, -1, -1, ink.width + 2, ink.height + 2);
    std::optional<Box> place = packer.place(padded.width, padded.height);
    // The packer starts without any room, so the first glyph also gets its page here.
    if (!place) {
        _page = device<Graphics>().createPage(PAGE_SIDE, PAGE_SIDE);
        packer = {PAGE_SIDE, PAGE_SIDE};
        glyphs.clear();
        place = packer.place(padded.width, padded.height).value();
    }
    _page->write(place->left, place->top, padded);
    return {place->grown(-1).rect(), {1.0 * picture.left, 1.0 * picture.top}};
}

} // namespace brisfolk
