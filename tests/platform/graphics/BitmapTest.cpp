/*
 * Checks that bitmaps survive a PNG file and a byte array, that vector drawings become the
 * expected pixels and that a broken drawing is reported. Bitmaps hold premultiplied colours and
 * the ARGB bytes straight ones, so each round trip also converts both ways.
 */
#include "platform/graphics/Converter.h"
#include "platform/linux/graphics/Png.h"
#include "support/PictureTest.h"
#include "support/TempFolder.h"

#include <numbers>

namespace brisfolk {
namespace {

using BitmapTest = PictureTest;

Bitmap sample() {
    Bitmap bitmap(3, 2);
    bitmap.at(0, 0) = premultiplied(0xFF8000, 0.2);
    bitmap.at(1, 0) = premultiplied(0x123456);
    return bitmap;
}

TEST_F(BitmapTest, SurvivesAPngAndStraightArgbBytes) {
    const TempFolder folder;
    writePng(sample(), folder.path / "sample.png");
    EXPECT_EQ(readPng(folder.path / "sample.png").pixels, sample().pixels);

    const std::vector<std::uint8_t> bytes = toArgb(sample());
    // Green returns as 0x82, not 0x80: at alpha 51 it is stored as 26, and 26 * 255 / 51 = 130.
    EXPECT_THAT(std::vector(bytes.begin(), bytes.begin() + 8),
                ::testing::ElementsAre(51, 0xFF, 0x82, 0, 255, 0x12, 0x34, 0x56));
    EXPECT_EQ(fromArgb(bytes, 3, 2).pixels, sample().pixels);
    // The negative sides multiply to the right count, 6, and the huge ones overflow an int, so
    // checking the product alone is not enough.
    for (const auto& [width, height] : {std::pair(3, 3), std::pair(-3, -2), std::pair(1 << 30, 1 << 30)})
        EXPECT_TRUE(fromArgb(bytes, width, height).pixels.empty());
}

TEST_F(BitmapTest, AVectorDrawingHasLinesGradientsAndSectors) {
    VectorDrawing drawing(100, 100);
    drawing.fillPolygon({{0, 0}, {10, 0}, {10, 100}, {0, 100}},
                        Brush({0, 0}, {0, 100}, {{0.5, RED, 1}, {1, RED, 0}}));
    // The point without a number must be left out and not break the line: it is still there at x
    // 50.
    drawing.drawLine({{20, 10}, {50, std::nan("")}, {90, 10}}, 2, GREEN);
    drawing.fillSector({60, 60}, 30, -std::numbers::pi / 2, 0, BLUE);

    const Bitmap drawn = device<Rasterizer>().rasterize(drawing, 200, 200);
    EXPECT_THAT(drawn.at(10, 90), Shows(RED));
    // Pixel 150 is at 75 of 100, halfway through the fade.
    EXPECT_NEAR(drawn.at(10, 150).a, 127, 2);
    EXPECT_THAT(drawn.at(100, 18), Shows(GREEN));
    EXPECT_EQ(drawn.at(100, 17), Pixel{});
    EXPECT_THAT(drawn.at(140, 100), Shows(BLUE));
    EXPECT_EQ(drawn.at(140, 140), Pixel{});
}

TEST_F(BitmapTest, TheConverterReportsADrawingThatItCannotRead) {
    Converter converter({{.name = "torn", .svg = R"(<svg width="4" height="4"><g)", .size = {4, 4}}});
    EXPECT_THROW(converter.finish(), std::runtime_error);
}

} // namespace
} // namespace brisfolk
