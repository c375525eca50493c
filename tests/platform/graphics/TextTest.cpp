/*
 * Checks how text is broken into lines, fitted to its box, aligned and drawn. The layout tests
 * take both the room and the expected width from the widths of other strings, so they hold for
 * whatever widths the font has. The drawing tests render a field and look at ink, the box around
 * all lit pixels.
 */
#include "platform/display/TextField.h"
#include "support/PictureTest.h"

namespace brisfolk {
namespace {

class TextTest : public PictureTest {
protected:
    // Endless room, so that no line is broken for its width.
    static double widthOf(std::string_view text) { return layOutText(text, FORMAT, HUGE_VAL).width; }

    /// Around every pixel that is not black.
    Box ink() {
        const Bitmap shown = picture();
        // Starts empty and grows by whole pixels, so its right and bottom lie one past the last
        // lit pixel.
        Box all;
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                if (shown.at(x, y).r > 0)
                    all = all.united({x, y, x + 1, y + 1});
        return all;
    }
};

TEST_F(TextTest, BreaksLines) {
    // Room and widest line are given as strings to be measured. Spaces at a break do not count, an
    // empty line does, and a word that is too long is split, with at least one character to a line
    // even in no room at all. Quotes and a cut-off UTF-8 byte add no width.
    const struct {
        std::string_view text, room, widestLine;
        int lines;
    } cases[] = {
        {"", "abc", "", 0},           {"abc 123", "abc 123", "abc 123", 1}, {"abc 123", "abc 12", "123", 2},
        {"123   a", "123", "123", 2}, {"a\n\n123", "12345", "123", 3},      {"1111111", "111", "111", 3},
        {"11", "", "1", 2},           {"\"ż\"\xC5", "abc", "ż", 1},
    };
    for (const auto& [text, room, widestLine, lines] : cases) {
        const TextLayout layout = layOutText(text, FORMAT, widthOf(room));
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_DOUBLE_EQ(layout.width, widthOf(widestLine)) << text;
        EXPECT_DOUBLE_EQ(layout.height, 24 * lines) << text;
    }
    EXPECT_EQ(layOutText("\"ż\"", FORMAT, 100).glyphs.at(0).character, U'ż');
}

TEST_F(TextTest, TheBoxFollowsTheTextOnItsFreeSides) {
    const double width = widthOf("1234 1234");
    const std::pair<AutoSize, Rect> cases[] = {{AutoSize::NONE, {0, 0, 50, 30}},
                                               {AutoSize::HORIZONTAL, {0, 0, width, 30}},
                                               {AutoSize::VERTICAL, {0, 0, 50, 48}},
                                               {AutoSize::BOTH, {0, 0, width, 24}}};
    TextField field(FORMAT, 50, 30);
    field.setText("1234 1234");
    // One field goes through all the modes, so a side that is fixed again must return to 50 or 30
    // after an earlier mode has changed it.
    for (const auto& [mode, bounds] : cases) {
        field.setAutoSize(mode);
        EXPECT_EQ(field.localBounds(), bounds);
    }
}

TEST_F(TextTest, ALabelShrinksUntilItFitsWithItsWordsWhole) {
    TextField label(FORMAT, 60, 60);
    label.setShrinkToFit(true);
    label.setText("1234567890");
    EXPECT_EQ(label.layout().lineCount, 1);
    // The ten digits cannot wrap, so they shrink until they nearly fill the 60.
    EXPECT_NEAR(label.textBounds().width, 58, 2);

    label.setText("12");
    // Shrinking must start from the format's size each time, or a short text would stay small
    // after a long one.
    EXPECT_EQ(label.layout().fontSize, FORMAT.size);
}

TEST_F(TextTest, IsAlignedInItsBoxWithItsCapitalsInTheMiddle) {
    auto& field = stage.add<TextField>(FORMAT, 200, 200);
    field.setText("HH\nHHHH");
    TextFormat format = FORMAT;
    EXPECT_NEAR(ink().left, 1, 1);
    EXPECT_NEAR(ink().rect().center().y, 100, 1);
    format.align = Align::CENTER;
    field.setFormat(format);
    EXPECT_NEAR(ink().rect().center().x, 100, 1);

    format.align = Align::RIGHT;
    field.setFormat(format);
    // The middle of the text moves to 200, the bottom of the picture, so just the first line,
    // "HH", is left to measure.
    field.setY(100);
    EXPECT_NEAR(ink().right, 199, 1);
    EXPECT_NEAR(ink().rect().width, widthOf("HH"), 3);
}

TEST_F(TextTest, IsCrispAtAnyScaleAndPlace) {
    auto& field = stage.add<TextField>(FORMAT);
    field.setText("I");
    field.setPosition(10.3, 10.5);
    for (const double scale : {1.0, 1.37, 2.25}) {
        field.setScale(scale);
        const Box stem = ink();
        const int middle = (stem.left + stem.right) / 2;
        EXPECT_NEAR(stem.height(), 0.71 * FORMAT.size * scale, 1.5) << scale;
        // White at both ends of the stem means that neither edge is blurred over two rows, though
        // the field stands at fractions of a pixel.
        EXPECT_THAT(pixel(middle, stem.top), Shows(WHITE)) << scale;
        EXPECT_THAT(pixel(middle, stem.bottom - 1), Shows(WHITE)) << scale;
    }
}

TEST_F(TextTest, StaysTheSameWhenTheSheetOfGlyphsRunsOver) {
    stage.add<TextField>(FORMAT).setText("abc");
    const Bitmap before = cropped(picture(), 0, 0, 200, 24);
    auto& growing = stage.add<TextField>(FORMAT);
    growing.setText("0123456789");
    growing.setY(30);
    // Each scale asks for the digits at a new size and so fills the sheet further. The small text
    // must keep its exact pixels even when its glyphs have to make room.
    for (double scale = 5; scale < 14; scale += 0.5) {
        growing.setScale(scale);
        ASSERT_EQ(cropped(picture(), 0, 0, 200, 24).pixels, before.pixels) << scale;
    }
}

} // namespace
} // namespace brisfolk
