/*
 * Lets tests judge a drawn stage by its pixels: pixel reads one from the picture, and Shows
 * compares it with a premultiplied colour. The constructor registers an embedded typeface under
 * the name in FORMAT, so text in that format can be drawn at once.
 */
#pragma once

#include "platform/graphics/BitmapOps.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Rasterizer.h"
#include "platform/runtime/Embedded.h"
#include "support/DisplayTest.h"

#include <gmock/gmock.h>

namespace brisfolk {

inline constexpr Color RED = 0xFF0000;
inline constexpr Color GREEN = 0x00FF00;
inline constexpr Color BLUE = 0x0000FF;

// The largest difference in a single channel, not a sum, so a limit on it holds for each channel:
// (255, 0, 0, 255) and (253, 1, 0, 255) are 2 apart.
inline int distance(Pixel one, Pixel other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b),
                     std::abs(one.a - other.a)});
}

/// An opaque pixel of that colour, give or take the rounding.
MATCHER_P(Shows, color, "shows " + ::testing::PrintToString(premultiplied(color))) {
    return distance(arg, premultiplied(color)) <= 2;
}

/// A small black stage, and a font.
class PictureTest : public DisplayTest {
protected:
    static constexpr TextFormat FORMAT{.font = "plain", .size = 20, .color = WHITE, .align = Align::LEFT};

    PictureTest() : DisplayTest({.size = {200, 200}}) {
        registerFont(FORMAT.font,
                     device<Rasterizer>().loadTypeface(embeddedFile("fonts/RobotoCondensed-Bold.ttf")),
                     " HIabcdeż0123456789");
    }

    Pixel pixel(int x, int y) { return picture().at(x, y); }
};

} // namespace brisfolk
