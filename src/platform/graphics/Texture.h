#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Geometry.h"

#include <memory>
#include <string_view>

namespace brisfolk {

/// A sheet of pixels that the graphics device draws from.
class TexturePage {
public:
    TexturePage(int width, int height) : width(width), height(height) {}
    virtual ~TexturePage() = default;

    /// Only for a part that nothing shows yet: a frame that is like the last one is not drawn again.
    virtual void write(int x, int y, const Bitmap& bitmap) = 0;

    const int width;
    const int height;
};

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
    /// It hides whatever lies behind it.
    bool opaque = false;
    /// The same picture with half the pixels each way, for when it is drawn small; may be null.
    std::shared_ptr<const Texture> reduced;

    bool operator==(const Texture&) const = default;
};

} // namespace brisfolk
