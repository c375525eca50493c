/*
 * Renders small scenes and compares their pixels with values that can be worked out by hand, from
 * blending and masks to draw calls and partial redraws. A test builds its scene on the stage and
 * then asks for a pixel or a whole picture, or calls the renderer directly where it needs to know
 * whether anything was drawn. The renderer keeps its last result between calls, so a picture taken
 * after a change also tests the redrawing of parts.
 */
#include "platform/display/Canvas.h"
#include "platform/display/Quad.h"
#include "platform/display/QuadSection.h"
#include "platform/display/TextField.h"
#include "platform/graphics/Atlas.h"
#include "platform/graphics/ColorAdjust.h"
#include "support/PictureTest.h"

#include <numbers>

namespace brisfolk {
namespace {

using RendererTest = PictureTest;

// Neighbouring pixels differ as much as they can, so any smoothing or shift by a pixel breaks an
// exact comparison.
Bitmap checkerboard(int side) {
    Bitmap board(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            board.at(x, y) = premultiplied((x + y) % 2 == 0 ? RED : BLUE);
    return board;
}

Texture plainTexture(int side, Color color, double alpha = 1) {
    return makeTexture(Bitmap(side, side, premultiplied(color, alpha)));
}

TEST_F(RendererTest, BlendsTintsAndMultiplies) {
    stage.setColor(0xFF8040);
    stage.add<Quad>(10, 10, BLUE).setAlpha(0.5);
    auto& tinted = stage.add<Image>(plainTexture(10, 0x80FFFF));
    tinted.setX(10);
    tinted.setColor(0xFF8000);
    auto& multiplied = stage.add<Image>(plainTexture(10, 0x00FF00, 0.5));
    multiplied.setX(20);
    multiplied.setBlendMode(BlendMode::MULTIPLY);

    // Half of 0xFF and half of the background's 0x40 make the 0xA0 of blue.
    EXPECT_THAT(pixel(5, 5), Shows(0x8040A0));
    EXPECT_THAT(pixel(15, 5), Shows(0x808000));
    // At half alpha the picture multiplies at half strength: red and blue, multiplied by 0, fall
    // to half, 0x80 and 0x20, while green, multiplied by 1, stays 0x80.
    EXPECT_THAT(pixel(25, 5), Shows(0x808020));
}

TEST_F(RendererTest, AColourMatrixAddsToThatOfItsContainer) {
    auto& figure = stage.add<Sprite>();
    figure.add<Image>(plainTexture(10, RED)).setColorMatrix(ColorAdjust{.brightness = -80}.matrix());
    // 255 - 80 = 175, or 0xAF, and the channels at 0 stay there.
    EXPECT_THAT(pixel(5, 5), Shows(0xAF0000));

    figure.add<Image>(plainTexture(10, 0xC8A064)).setX(10);
    figure.children().back()->setColorMatrix(ColorAdjust{.brightness = -80}.matrix());
    figure.setColorMatrix(ColorAdjust{.saturation = -100}.matrix());
    // The image's own matrix leaves 120, 80 and 20. The container's then turns them to grey by
    // their luminance, 0.2126 * 120 + 0.7152 * 80 + 0.0722 * 20 = 84, or 0x54.
    EXPECT_THAT(pixel(15, 5), Shows(0x545454));
}

TEST_F(RendererTest, AnImageAtItsOwnSizeIsShownPixelForPixelWhereverItStands) {
    const std::vector<Bitmap> bitmaps{checkerboard(13), Bitmap(13, 13, premultiplied(GREEN))};
    Texture texture = packIntoAtlases(bitmaps).front();
    // Thirteen pixels now stand for ten units, and at the scale of 1.27 these come to 12.7 pixels,
    // which must round to the bitmap's own 13.
    texture.width = texture.height = 10;
    stage.setScale(1.27);
    stage.add<Image>(texture).setPosition(10.3, 20.1);

    // The corner is at 10.3 * 1.27 = 13.08 and 20.1 * 1.27 = 25.53, so it goes to the whole pixels
    // 13 and 26.
    EXPECT_EQ(cropped(picture(), 13, 26, 13, 13).pixels, bitmaps[0].pixels);
}

TEST_F(RendererTest, AbuttingQuadsAndStretchedAtlasPicturesLeaveNoSeams) {
    const std::vector<Bitmap> bitmaps{checkerboard(4), Bitmap(4, 4, premultiplied(GREEN)), checkerboard(4)};
    stage.setScale(1.37);
    for (int row = 0; row < 20; ++row) {
        auto& quad = stage.add<Quad>(20, 7.3, GREEN);
        quad.setY(row * 7.3);
        // Half transparent, so that a pixel row drawn by two neighbours comes out too bright and
        // one drawn by neither too dark.
        quad.setAlpha(0.5);
    }
    // The green picture is packed together with checkerboards, whose red or blue would show if the
    // stretching reached past its border.
    auto& stretched = stage.add<Image>(packIntoAtlases(bitmaps)[1]);
    stretched.setX(50);
    stretched.setScale(40);

    const Bitmap shown = picture();
    for (int y = 0; y < shown.height; ++y) {
        ASSERT_THAT(shown.at(5, y), Shows(0x008000)) << y;
        // Column 69 runs along the left edge of the picture, which begins at 50 * 1.37 = 68.5.
        ASSERT_THAT(shown.at(69, y), Shows(GREEN)) << y;
    }
}

TEST_F(RendererTest, NineSliceKeepsItsCornersPixelForPixel) {
    Bitmap frame = checkerboard(12);
    drawOver(frame, Bitmap(8, 8, premultiplied(GREEN)), 2, 2);
    auto& image = stage.add<Image>(makeTexture(frame));
    // The grid leaves borders of 3.4 on all sides, as 12 - 3.4 - 5.2 is 3.4 again.
    image.setScale9Grid({3.4, 3.4, 5.2, 5.2});
    image.setPosition(10.4, 10.2);
    image.setWidth(100.3);
    image.setHeight(60);

    const Bitmap shown = picture();
    EXPECT_EQ(cropped(shown, 10, 10, 3, 3).pixels, cropped(frame, 0, 0, 3, 3).pixels);
    // The right edge, 10.4 + 100.3 = 110.7, rounds to 111 and the bottom, 70.2, to 70, so the last
    // corner of three pixels starts at (108, 67).
    EXPECT_EQ(cropped(shown, 108, 67, 3, 3).pixels, cropped(frame, 9, 9, 3, 3).pixels);
    // The frame's pattern is two pixels wide, so green must run from 12 up to 111 - 2 = 109 across
    // and 70 - 2 = 68 down.
    EXPECT_EQ(cropped(shown, 12, 12, 97, 56).pixels, Bitmap(97, 56, premultiplied(GREEN)).pixels);
}

TEST_F(RendererTest, ASmallImageUsesTheReducedTexture) {
    Texture texture = plainTexture(40, RED);
    // Another colour than the full texture, to tell which of the two was drawn. The 0.5 makes its
    // 20 pixels stand for the same 40 units.
    texture.reduced = std::make_shared<Texture>(makeTexture(Bitmap(20, 20, premultiplied(GREEN)), 0.5));
    auto& image = stage.add<Image>(texture);
    EXPECT_THAT(pixel(5, 5), Shows(RED));
    image.setScale(0.4);
    // At 0.4 the image is 16 pixels wide, fewer than the reduced texture has, and pixel 15 is its
    // last.
    EXPECT_THAT(pixel(15, 15), Shows(GREEN));
    EXPECT_THAT(pixel(16, 16), Shows(BLACK));
}

TEST_F(RendererTest, ARectangularMaskCutsEvenWhatIsTurnedAndCostsNoDrawCall) {
    auto& window = stage.add<Sprite>();
    window.setMask<Quad>(40, 40).setPosition(80, 80);
    auto& diamond = window.add<Quad>(50, 50, RED);
    diamond.centerPivot();
    diamond.setPosition(100, 100);
    diamond.setRotation(std::numbers::pi / 4);

    const Bitmap shown = picture();
    EXPECT_EQ(renderer.statistics().drawCalls, 1);
    // The turned quad reaches about 35 from its centre, to 135, but the mask ends at 120.
    EXPECT_THAT(shown.at(119, 100), Shows(RED));
    EXPECT_THAT(shown.at(120, 100), Shows(BLACK));
    // Inside the mask but beyond the slanted side of the diamond, so the mask must cut the shape
    // and not replace it.
    EXPECT_THAT(shown.at(119, 119), Shows(BLACK));
}

TEST_F(RendererTest, ACircleMasksWithASmoothEdgeEitherWayRound) {
    auto& cover = stage.add<Quad>(200, 200, WHITE);
    auto& circle = cover.setMask<Canvas>();
    circle.drawCircle({}, 100);
    circle.setPosition(100, 100);
    circle.setScale(0.5);
    const Bitmap inside = picture();
    cover.setMaskMode(MaskMode::OUTSIDE);
    const Bitmap outside = picture();

    double area = 0;
    int soft = 0;
    for (std::size_t i = 0; i < inside.pixels.size(); ++i) {
        // What one mode hides the other shows, so the two must add up to full white, at the soft
        // edge as well.
        ASSERT_NEAR(inside.pixels[i].r + outside.pixels[i].r, 255, 1) << i;
        area += inside.pixels[i].r / 255.0;
        soft += inside.pixels[i].r % 255 != 0;
    }
    EXPECT_NEAR(area, std::numbers::pi * 50 * 50, 10);
    // Partly covered pixels should form a ring about one pixel wide, as long as the circumference,
    // 314.
    EXPECT_NEAR(soft, 2 * std::numbers::pi * 50, 50);

    // An empty mask hides nothing when turned outside and everything when turned inside.
    circle.clear();
    EXPECT_THAT(pixel(100, 100), Shows(WHITE));
    cover.setMaskMode(MaskMode::INSIDE);
    EXPECT_THAT(pixel(100, 100), Shows(BLACK));
}

TEST_F(RendererTest, MasksNestAndUseATexturesAlpha) {
    auto& outer = stage.add<Sprite>();
    outer.setMask<Image>(plainTexture(100, BLACK, 0.5));
    auto& holed = outer.add<Quad>(200, 50, WHITE);
    holed.setMask<Canvas>().drawCircle({25, 25}, 20);
    holed.setMaskMode(MaskMode::OUTSIDE);
    auto& faint = outer.add<Quad>(200, 25, WHITE);
    faint.setY(50);
    faint.setMask<Image>(plainTexture(200, BLACK, 0.5));
    outer.add<Quad>(200, 100, RED).setY(75);

    const Bitmap shown = picture();
    EXPECT_THAT(shown.at(25, 25), Shows(BLACK));
    EXPECT_THAT(shown.at(6, 6), Shows(0x808080));
    EXPECT_THAT(shown.at(75, 25), Shows(0x808080));
    // Both masks let half through, and half of a half is 0x40.
    EXPECT_THAT(shown.at(25, 60), Shows(0x404040));
    // After the inner masks the outer one must still hold: red is halved here and cut off beyond
    // 100.
    EXPECT_THAT(shown.at(25, 90), Shows(0x800000));
    EXPECT_THAT(shown.at(125, 90), Shows(BLACK));
}

TEST_F(RendererTest, APieSectionFillsClockwiseFromTheTop) {
    auto& pie = stage.add<QuadSection>(plainTexture(200, WHITE));
    for (const double ratio : {0.0, 0.1, 0.25, 0.6, 0.9, 1.0}) {
        pie.setRatio(ratio);
        const Bitmap shown = picture();
        // The samples start at 0.015 so that none comes nearer than 0.005 of a turn to a tested
        // ratio. At radius 90 that is almost three pixels, which keeps them off the soft edge.
        for (double turn = 0.015; turn < 1; turn += 0.02) {
            const double angle = 2 * std::numbers::pi * turn;
            ASSERT_THAT(
                shown.at(100 + std::lround(90 * std::sin(angle)), 100 - std::lround(90 * std::cos(angle))),
                Shows(turn < ratio ? WHITE : BLACK))
                << ratio << ' ' << turn;
        }
    }
}

TEST_F(RendererTest, AShadowFadesOutBelowTheBar) {
    // A shadow could not be seen on a black background.
    stage.setColor(WHITE);
    auto& bar = stage.add<Sprite>();
    bar.setDropShadow({.distance = 4});
    bar.add<Quad>(200, 40, RED);
    bar.add<Quad>(200, 20, GREEN).setY(40);
    bar.add<Quad>(20, 80, BLUE);

    EXPECT_THAT(pixel(100, 41), Shows(GREEN));
    // The blue column reaches below the others, and their shadow must fall behind it, since the
    // bar casts one shadow as a whole.
    EXPECT_THAT(pixel(10, 60), Shows(BLUE));
    EXPECT_THAT(pixel(100, 60), Shows(0x808080));
    EXPECT_THAT(pixel(100, 64), Shows(0xDFDFDF));
    EXPECT_THAT(pixel(100, 68), Shows(WHITE));
}

TEST_F(RendererTest, RowsShareTheirDrawCallsAndOnlyWhatChangedIsRedrawn) {
    const Texture icon = plainTexture(10, RED);
    std::vector<TextField*> labels;
    for (int row = 0; row < 60; ++row) {
        stage.add<Quad>(200, 24, BLUE).setY(row * 25);
        stage.add<Image>(icon).setY(row * 25 + 5);
        labels.push_back(&stage.add<TextField>(FORMAT));
        labels.back()->setText("12345");
        labels.back()->setY(row * 25);
    }
    EXPECT_TRUE(renderer.render(stage));
    // Quads, icons and labels alternate from row to row, yet each kind must be gathered across the
    // rows, or the calls would grow with their number.
    EXPECT_EQ(renderer.statistics().drawCalls, 3);

    // Row 30 stands at 750, far below the picture, so its change must not lead to any drawing.
    labels[30]->setText("below the screen");
    EXPECT_FALSE(renderer.render(stage));

    labels[0]->setText("12346");
    labels[7]->setText("02345");
    EXPECT_TRUE(renderer.render(stage));
    // One digit has changed in each of two labels, which allows a box of about 15 by 20 for each.
    EXPECT_LT(renderer.statistics().pixelsRedrawn, 2 * 15 * 20);
}

TEST_F(RendererTest, RedrawingOnlyTheChangesGivesTheSamePictureAsRedrawingAll) {
    const auto below = [&](double limit) { return chance.next() * limit; };
    const auto addSomething = [&] {
        auto& thing = stage.add<Sprite>();
        const auto color = static_cast<Color>(below(WHITE));
        thing.setPosition(below(180), below(180));
        thing.add<Quad>(below(50), below(50), color).setAlpha(below(2));
        // The complement of the quad's colour, so that the two can be told apart where they
        // overlap.
        thing.add<Image>(plainTexture(12, ~color & WHITE, 0.7)).setPosition(below(30), below(30));
        thing.add<TextField>(FORMAT).setText("a1");
        if (below(3) < 1)
            thing.setMask<Canvas>().drawCircle({15, 15}, below(20));
        thing.setMaskMode(below(2) < 1 ? MaskMode::INSIDE : MaskMode::OUTSIDE);
    };
    while (stage.numChildren() < 30)
        addSomething();

    // Each of the six kinds of change comes six times. One of them removes an object and another
    // adds one, so the stage stays at about thirty.
    for (int step = 0; step < 36; ++step) {
        DisplayObject& some = *stage.children()[static_cast<int>(below(stage.numChildren()))];
        switch (step % 6) {
        case 0: some.setX(below(180)); break;
        case 1: stage.bringToFront(some); break;
        case 2: some.removeFromParent(); break;
        case 3: some.setColorMatrix(ColorAdjust{.brightness = below(50)}.matrix()); break;
        case 4: some.setAlpha(below(1)); break;
        default: addSomething();
        }
        const Bitmap patched = picture();
        // A fresh renderer has nothing to reuse and must draw everything. It also serves the next
        // step, so a difference cannot build up over several steps.
        renderer = {};
        const Bitmap whole = picture();
        ASSERT_TRUE(std::ranges::equal(patched.pixels, whole.pixels, [](Pixel a, Pixel b) {
            // Rounding may differ by one when only a part is blended again.
            return distance(a, b) <= 1;
        })) << step;
    }
}

} // namespace
} // namespace brisfolk
