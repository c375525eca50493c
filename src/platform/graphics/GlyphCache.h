#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/ShelfPacker.h"
#include "platform/graphics/Texture.h"

#include <unordered_map>

namespace brisfolk {

/// The sheet of glyphs. Each is rasterised when it is first drawn, at the size that it has on the screen, so
/// text is crisp at any size and scale. When the sheet is full, a fresh one is begun.
class GlyphCache {
public:
    /// Sizes come in so many steps to a pixel, and so do the places of the pen.
    static constexpr int SIZE_STEPS = 2;
    static constexpr int PEN_STEPS = 3;
    /// In pixels to the em.
    static constexpr int LARGEST_SIZE = 256;

    struct Key {
        const Font* font;
        char32_t character;
        int sizeStep;
        int penStep;
        bool italic;

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        /// On the page, and from the pen.
        Rect region;
        Point corner;
    };

    /// The answer lies on `page()`, and lasts until the next call.
    const Glyph& find(const Key& key);
    const std::shared_ptr<TexturePage>& page() const { return _page; }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Glyph add(const GlyphPicture& picture);

    std::shared_ptr<TexturePage> _page;
    ShelfPacker packer{0, 0};
    std::unordered_map<Key, Glyph, Hash> glyphs;
};

} // namespace brisfolk
