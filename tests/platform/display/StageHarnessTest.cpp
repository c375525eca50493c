/*
 * Checks the test harness itself: which texts it counts as visible, where its taps and drags land,
 * what its pictures show and what outlives its end. Tests place things in units on a scaled root,
 * 480 by 640 of them, while pictures are read in pixels, 960 by 1280. Children added later lie
 * over earlier ones, which decides both what is covered and what a tap hits.
 */
#include "platform/controls/ScrollContainer.h"
#include "platform/display/TextField.h"
#include "platform/graphics/Rasterizer.h"
#include "platform/runtime/Embedded.h"
#include "support/DisplayTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// On a screen of two pixels to the unit.
class StageHarnessTest : public DisplayTest {
protected:
    StageHarnessTest() : DisplayTest({.size = {960, 1280}}) {
        root.setScale(scale());
        registerFont("plain",
                     device<Rasterizer>().loadTypeface(embeddedFile("fonts/RobotoCondensed-Bold.ttf")), "a");
    }

    static TextField& label(Sprite& parent, std::string_view text, double y) {
        auto& field = parent.add<TextField>(TextFormat{.font = "plain"}, 100, 40);
        field.setText(text);
        field.setY(y);
        return field;
    }

    Sprite& root = stage.add<Sprite>();
};

TEST_F(StageHarnessTest, FindsOnlyWhatAPlayerCanSee) {
    label(root, "hidden", 0).setVisible(false);
    label(root, "faded", 0).setAlpha(0);
    // The screen ends at 1280 / 2 = 640, so this label starts just past it.
    label(root, "below the screen", 640);
    label(root, "covered", 100);
    root.add<Quad>(480, 40).setY(100);
    // The half-transparent quad added next lies over this one, which must still count as visible.
    label(root, "dimmed", 200);
    root.add<Quad>(480, 640).setAlpha(0.5);
    auto& page = root.add<ScrollContainer>(Axis::VERTICAL, 480, 50);
    page.setY(300);
    // The page is 50 high: a label at 40 shows its top ten units, one at 80 nothing.
    label(page.content(), "peeping", 40);
    label(page.content(), "clipped", 80);

    EXPECT_THAT(visibleTexts(), ElementsAre("peeping", "dimmed"));
    EXPECT_THAT([&] { tapText("clipped"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("clipped"), HasSubstr("dimmed"))));
    // Starts inside the page, which spans 300 to 350, and moves up far enough to bring the clipped
    // label in.
    drag({200, 345}, {200, 200});
    EXPECT_TRUE(showsText("clipped"));
}

TEST_F(StageHarnessTest, ATapGoesToWhatLiesOnTopAndAPictureShowsIt) {
    int taps = 0;
    TextField& button = label(root, "buy", 500);
    button.addListener(button, InputEvent::TOUCH,
                       [&](const Touch& touch) { taps += touch.phase == TouchPhase::ENDED; });
    tapText("buy");
    EXPECT_EQ(taps, 1);

    root.add<Quad>(240, 640, 0xFF0000).setAlpha(0.2);
    tapText("buy");
    EXPECT_EQ(taps, 1);
    const Bitmap shown = picture();
    // The quad's 240 units end at pixel 480, and 0.2 * 255 is 51.
    EXPECT_EQ(shown.at(479, 1279), (Pixel{51, 0, 0, 255}));
    EXPECT_EQ(shown.at(480, 1279), (Pixel{0, 0, 0, 255}));
}

TEST(StageHarness, ItsEndIsAKillThatOnlyCommittedWritesSurvive) {
    const HarnessSetup machine;
    {
        StageHarness first(machine);
        first.storage.edit("game", "cash") = 1;
        first.advance(1000);
        // Never committed, because no time passes before the harness ends, so the second harness
        // on the same machine finds 1.
        first.storage.edit("game", "cash") = 2;
    }
    StageHarness second(machine);
    EXPECT_EQ(*second.storage.get("game", "cash"), 1);
}

} // namespace
} // namespace brisfolk
