#pragma once

#include "platform/graphics/Box.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Texture.h"

#include <array>

namespace brisfolk {

/// Where a pixel's colour comes from.
enum class Shading : std::uint8_t {
    FLAT,
    /// Flat within 1 of the origin of the texture coordinates.
    DISC,
    /// The page as it is.
    PICTURE,
    TINTED_PICTURE,
};

/// How a pixel meets the one beneath it.
enum class Blending : std::uint8_t { REPLACE, NORMAL, MULTIPLY, ERASE };

/// All that two primitives must share to be drawn in one call. Layer 0 is the picture; each layer above it
/// holds, in its alpha, the mask of that depth of nesting.
struct Material {
    const TexturePage* page = nullptr;
    Shading shading = Shading::FLAT;
    Blending blending = Blending::NORMAL;
    /// The layer that is drawn on.
    std::uint8_t target = 0;
    /// The layer that is drawn through, or 0 for none.
    std::uint8_t mask = 0;
    /// Counts the frame's colour matrices from 1, or 0 for none.
    std::uint16_t colorMatrix = 0;

    bool operator==(const Material&) const = default;
};

/// A place in device pixels, and the place in pixels of a page that it shows.
struct Corner {
    float x = 0, y = 0, u = 0, v = 0;

    bool operator==(const Corner&) const = default;
};

/// A convex quad, its corners in order around it.
struct Primitive {
    /// The pixels that it may touch: it is cut off at their edge.
    Box box;
    std::array<Corner, 4> corners;
    Pixel color;
    Material material;

    bool operator==(const Primitive&) const = default;

    /// Whether it is an upright rectangle that reaches over all of `area`.
    bool covers(const Box& area) const {
        const auto& [first, second, third, fourth] = corners;
        return first.y == second.y && second.x == third.x && third.y == fourth.y && box.contains(area) &&
               first.x <= area.left && first.y <= area.top && third.x >= area.right && third.y >= area.bottom;
    }
};

/// One picture of the display list, flattened: everything that shows, lowest first.
struct Frame {
    Box screen;
    std::vector<Primitive> primitives;
    std::vector<ColorMatrix> colorMatrices;
    /// Keeps the materials' pages alive, so that in the next frame the same address is still the same page,
    /// and the same place on a shared page still holds the same picture.
    std::vector<std::shared_ptr<TexturePage>> pages;
};

} // namespace brisfolk
