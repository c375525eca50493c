#pragma once

#include "platform/graphics/Color.h"

#include <string_view>

namespace brisfolk {

enum class Align { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, CENTER, BOTTOM };

struct TextFormat {
    /// The name of a registered font; a constant, since it is not copied.
    std::string_view font;
    /// Logical units to the em.
    double size = 18;
    Color color = BLACK;
    Align align = Align::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::CENTER;
    bool italic = false;

    bool operator==(const TextFormat&) const = default;
};

} // namespace brisfolk
