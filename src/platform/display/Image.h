#pragma once

#include "platform/display/DisplayObject.h"

namespace brisfolk {

/// A texture at its logical size.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {}) : _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    /// The image takes the new texture's size, and keeps its scale and pivot.
    void setTexture(const Texture& texture) { change(_texture, texture); }

    /// Multiplies the texture's colours.
    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }

    /// From now on scaling stretches only this rectangle of the texture, and the corners keep their size.
    void setScale9Grid(const Rect& grid) { change(scale9Grid, grid); }

    Rect localBounds() const override { return {0, 0, _texture.width, _texture.height}; }

protected:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    Texture _texture;
    Color _color = WHITE;
    std::optional<Rect> scale9Grid;
};

} // namespace brisfolk
