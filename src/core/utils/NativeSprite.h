#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Box.h"

namespace brisfolk {

/// Pictures that are put together in memory and never shown as they are: the camera's frame behind the
/// outline of a face. It owns nothing, so its pictures may change between two drawings and must outlive it.
class NativeSprite {
public:
    /// A picture and the place of its top left corner.
    struct Placed {
        const Bitmap* bitmap = nullptr;
        int x = 0;
        int y = 0;

        Box box() const { return {x, y, x + bitmap->width, y + bitmap->height}; }
    };

    /// With a mask, the picture shows only through the mask's alpha.
    void addChild(Placed picture) { children.push_back({picture, {}}); }
    void addChild(Placed picture, Placed mask) { children.push_back({picture, mask}); }
    void removeChild(const Bitmap& picture);
    void removeChildren() { children.clear(); }

    int width() const { return bounds().width(); }
    int height() const { return bounds().height(); }

    /// A new picture of that part of the sprite.
    Bitmap draw(const Box& area) const;

private:
    struct Child {
        Placed picture;
        Placed mask;
    };

    Box bounds() const;

    std::vector<Child> children;
};

} // namespace brisfolk
