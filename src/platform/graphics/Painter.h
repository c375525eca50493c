#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/TextLayout.h"
#include "platform/graphics/Texture.h"

#include <functional>

namespace brisfolk {

enum class BlendMode { NORMAL, MULTIPLY };

/// Which part of an object its mask lets through.
enum class MaskMode { INSIDE, OUTSIDE };

struct DropShadow {
    /// Straight down, in logical units.
    double distance = 4;
    Color color = BLACK;
    double alpha = 0.5;
};

/// What an object inherits from the containers above it.
struct PaintState {
    /// From the object's units to device pixels.
    Matrix transform;
    double alpha = 1;
    BlendMode blendMode = BlendMode::NORMAL;
    const ColorMatrix* colorMatrix = nullptr;
};

/// Receives one frame of the display list, lowest object first.
class Painter {
public:
    using Drawing = std::function<void()>;

    virtual ~Painter() = default;

    virtual void fill(const PaintState& state, const Rect& area, Color color) = 0;
    virtual void fillEllipse(const PaintState& state, const Rect& area, Color color) = 0;
    /// Stretches `source`, in the texture's logical units, over `area`.
    virtual void draw(const PaintState& state, const Rect& area, const Texture& texture, const Rect& source,
                      Color tint) = 0;
    /// The part of a texture that a clock's hand has swept after `ratio` of a turn.
    virtual void drawSection(const PaintState& state, const Texture& texture, double ratio, Color tint) = 0;
    virtual void drawText(const PaintState& state, Point corner, const TextLayout& text, Color color) = 0;
    /// Shows `content` through the alpha of what `mask` draws.
    virtual void masked(MaskMode mode, const Drawing& mask, const Drawing& content) = 0;
    /// The shadow falls from the lower edge of the widest opaque quad of `content`: enough for a bar.
    virtual void shadowed(const PaintState& state, const DropShadow& shadow, const Drawing& content) = 0;
};

} // namespace brisfolk
