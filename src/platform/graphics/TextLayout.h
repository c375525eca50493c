#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/TextFormat.h"

#include <vector>

namespace brisfolk {

/// The distance from one line to the next, in ems.
inline constexpr double LINE_HEIGHT = 1.2;

struct PlacedGlyph {
    char32_t character = 0;
    /// On the baseline, from the text's top left corner.
    Point pen;
};

/// A text broken into lines, in logical units.
struct TextLayout {
    /// Null when the format names no font; there are no glyphs then.
    const Font* font = nullptr;
    double fontSize = 0;
    bool italic = false;
    std::vector<PlacedGlyph> glyphs;
    /// Of the widest line, to which the others are aligned.
    double width = 0;
    double height = 0;
    int lineCount = 0;
    /// A word was too long for a line of its own.
    bool splitsWord = false;
};

/// Breaks at every line feed, and at the last blank that keeps a line within `wrapWidth`. Characters that the
/// font lacks are left out.
TextLayout layOutText(std::string_view text, const TextFormat& format, double wrapWidth);

/// The share of the spare room that goes before what is aligned.
inline double leadingShare(Align align) {
    return static_cast<int>(align) / 2.0;
}

inline double leadingShare(VerticalAlign align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace brisfolk
