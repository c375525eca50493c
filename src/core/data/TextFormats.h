#pragma once

#include "platform/graphics/TextFormat.h"

namespace brisfolk {

/// The text styles of the interface. Each has a code of four letters, and any other letter takes the last
/// choice:
///
///     weight     B bold, or regular
///     size       B big, M medium, or small
///     colour     B white, D dark grey, N red, V pale green, R dark red, or light grey
///     alignment  L left, R right, or centred
class TextFormats {
public:
    static constexpr std::string_view FONT_DEFAULT = "AsapCondensed";
    static constexpr std::string_view FONT_BOLD = "AsapCondensedBold";

    /// In logical units.
    static constexpr int FONT_SIZE_SMALL = 18;
    static constexpr int FONT_SIZE_MEDIUM = 22;
    static constexpr int FONT_SIZE_BIG = 28;

    /// Registers the two fonts. It is quick and may be called again, so the splash can write before the
    /// pictures are ready.
    static void init();

    static TextFormat getFormat(std::string_view spec);
};

} // namespace brisfolk
