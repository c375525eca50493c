/*
 * Checks that the wheel's picture agrees with the draw it was given. Each case spins a wheel to
 * its end, reads the colour under the marker from the rendered picture, and counts the calls of
 * the finishing callback.
 */
#include "core/view/ui/components/FortuneWheel.h"

#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

class FortuneWheelTest : public GameTest {
protected:
    void SetUp() override { start(Saves::settled()); }

    /// Whether the disc under the marker is green rather than red.
    bool stopsOnGreen() {
        const Bitmap picture = app->picture();
        // The marker is 100 above the middle of the canvas; the scale turns canvas units into
        // pixels of the picture.
        const Pixel under = picture.at(static_cast<int>(240 * app->scale()),
                                       static_cast<int>((GameContext::HEIGHT / 2.0 - 100) * app->scale()));
        return under.g > under.r;
    }
};

TEST_F(FortuneWheelTest, StopsOnTheGreenExactlyWhenTheDrawIsUnderTheChance) {
    struct Case {
        // A win needs a draw strictly below the chance, so 0 against 0 loses.
        double chance, result;
        bool wins;
    };
    for (const auto [chance, result, wins] :
         {Case{0.5, 0.49, true}, Case{0.5, 0.51, false}, Case{0.02, 0.9, false}, Case{0.02, 0.01, true},
          Case{0.9, 0.02, true}, Case{0, 0, false}, Case{1, 0.99, true}}) {
        SCOPED_TRACE(testing::Message() << chance << " " << result);
        int calls = 0;
        shell().showWheel(chance, result, [&] { ++calls; });
        // The spin ends between 6550 and 6650 ms.
        app->advance(6550);
        EXPECT_EQ(calls, 0) << "still turning";
        app->advance(100);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(stopsOnGreen(), wins);
        // Two seconds later the wheel has removed itself, and the callback has not run again.
        app->advance(2000);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(app->findAll<FortuneWheel>().empty());
    }
}

} // namespace
} // namespace brisfolk
