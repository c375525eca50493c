#pragma once

#include "platform/graphics/GlyphCache.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/Snapping.h"

#include <span>

namespace brisfolk {

/// Writes down what the display list paints as a `Frame`, leaving out what cannot be seen. An upright
/// rectangle as a mask only narrows the clip; any other mask is drawn on a layer that its content then reads.
class FramePainter : public Painter {
public:
    /// Starts `frame` afresh, as a screen of one colour.
    FramePainter(Frame& frame, GlyphCache& glyphs, const Box& screen, Color background);

    void fill(const PaintState& state, const Rect& area, Color color) override;
    void fillEllipse(const PaintState& state, const Rect& area, Color color) override;
    void draw(const PaintState& state, const Rect& area, const Texture& texture, const Rect& source,
              Color tint) override;
    void drawSection(const PaintState& state, const Texture& texture, double ratio, Color tint) override;
    void drawText(const PaintState& state, Point corner, const TextLayout& text, Color color) override;
    void masked(MaskMode mode, const Drawing& mask, const Drawing& content) override;
    void shadowed(const PaintState& state, const DropShadow& shadow, const Drawing& content) override;

private:
    /// What the masks around the current object make of its drawing.
    struct Context {
        Box clip;
        std::uint8_t target = 0;
        std::uint8_t mask = 0;
        /// The layers up to this one are in use.
        std::uint8_t depth = 0;
        bool erasing = false;
    };

    /// A primitive without a place, to be added once or many times.
    Primitive model(const PaintState& state, Shading shading, Color color, bool opaque = false);
    const TexturePage* keep(const std::shared_ptr<TexturePage>& page);
    void add(Primitive primitive, const Corners& corners);
    void drawWithin(const Context& inner, const Drawing& drawing);
    void drawAround(const Box& hole, const Drawing& content);
    std::span<Primitive> primitivesFrom(std::size_t first) {
        return std::span(frame.primitives).subspan(first);
    }

    Frame& frame;
    GlyphCache& glyphs;
    Context context;
};

} // namespace brisfolk
