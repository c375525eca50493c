#pragma once

#include "platform/graphics/Geometry.h"

#include <memory>
#include <string_view>

namespace brisfolk {

/// A sheet of pixels that the graphics device draws from.
class TexturePage;

/// A picture on a page: a cheap value that keeps its page alive. Its size is in logical units, however many
/// pixels it has.
struct Texture {
    std::shared_ptr<TexturePage> page;
    /// Where it lies on the page, in pixels.
    Rect region;
    double width = 0;
    double height = 0;
    /// Empty for a picture made at run time.
    std::string_view name;

    bool operator==(const Texture&) const = default;
};

} // namespace brisfolk
