/*
 * Moves time with advance and checks when the frame loop draws, when it next has to wake and what
 * going to the background sets off. framesDrawn counts the drawn frames, and nextFrameDue is empty
 * once nothing is waiting.
 */
#include "platform/display/FrameLoop.h"

#include "platform/display/Quad.h"
#include "platform/runtime/Application.h"
#include "platform/tween/Tween.h"
#include "support/DisplayTest.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

class FrameLoopTest : public DisplayTest {
protected:
    Quad& quad = stage.add<Quad>(50, 50);
};

TEST_F(FrameLoopTest, DrawsNothingAndSleepsWhileNothingChanges) {
    advance(5000);
    EXPECT_EQ(framesDrawn, 1);
    EXPECT_EQ(loop.nextFrameDue(), std::nullopt);

    // The quad already stands at 0, so this timer must wake the loop at 5000 + 700 and yet cause
    // no frame.
    setTimeout(quad, 700, [&] { quad.setX(0); });
    EXPECT_EQ(loop.nextFrameDue(), 5700);
    advance(1000);
    EXPECT_EQ(framesDrawn, 1);

    loop.requestRedraw();
    advance(1000);
    EXPECT_EQ(framesDrawn, 2);
}

TEST_F(FrameLoopTest, SleepsThroughATweensDelayAndThenKeepsTheFrameRate) {
    advance(100);
    tween(quad, 10, {.x = 400}, {.delay = 2});
    EXPECT_EQ(loop.nextFrameDue(), 2100);
    advance(20'000);
    EXPECT_EQ(quad.x(), 400);
    // The first frame, and then ten seconds of movement at 60 a second.
    EXPECT_NEAR(framesDrawn, 601, 1);
    EXPECT_EQ(loop.nextFrameDue(), std::nullopt);
}

TEST_F(FrameLoopTest, GoingToTheBackgroundCancelsTheTouchAndCommitsWhatTheGameSavesThen) {
    std::string heard;
    quad.addListener(quad, InputEvent::TOUCH, [&](const Touch& touch) {
        heard += touch.phase == TouchPhase::CANCELLED ? "cancel " : "";
    });
    quad.addListener(application(), Application::DEACTIVATE, [&] {
        heard += "away ";
        storage.edit("game", "cash") = 5;
    });
    quad.addListener(application(), Application::ACTIVATE, [&] { heard += "back"; });

    loop.activate();
    press({10, 10});
    loop.deactivate();
    EXPECT_EQ(storage.disk->read("game", "cash"), 5);
    // A repeated call must go unheard, so "away" appears only once.
    loop.deactivate();
    loop.activate();
    EXPECT_EQ(heard, "cancel away back");
}

TEST_F(FrameLoopTest, FollowsThePaceThatTheGameSets) {
    int frames = 0;
    Timer timer;
    timer.everyFrame([&] { quad.setX(++frames); });
    application().frameRate = 1;
    application().rendering = false;
    advance(9500);
    // Ten frames fit into 9.5 seconds only if the first comes at the start and not a second later.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(framesDrawn, 0);

    application().frameRate = 60;
    application().rendering = true;
    // No time passes here: the change made while rendering was off is still owed a frame.
    advance(0);
    EXPECT_EQ(framesDrawn, 1);
}

} // namespace
} // namespace brisfolk
