/*
 * Drives tweens by setting the clock to chosen moments and compares the animated properties with
 * values worked out by hand. Times passed to tweens are in seconds, those passed to at are in
 * milliseconds.
 */
#include "platform/tween/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/RuntimeTest.h"

namespace brisfolk {
namespace {

class Tweens : public RuntimeTest {
protected:
    void at(double milliseconds) {
        time.elapsed = milliseconds;
        advanceTweens();
        // Objects removed by a tween's callback are destroyed only after the tweens have advanced.
        destroyRetired();
    }

    Sprite root;
    Quad& quad = root.add<Quad>(10, 10);
    int completed = 0;
};

TEST_F(Tweens, ADelayedTweenTakesOnlyItsOwnPropertyAndOnlyWhenItStarts) {
    tween(quad, 1, {.x = 100, .y = 100}, {.ease = Ease::linear});
    tween(quad, 1, {.alpha = 0}, {.onComplete = [&] { ++completed; }});
    tween(quad, 0.5, {.x = 0, .alpha = 1}, {.ease = Ease::linear, .delay = 0.5});
    at(400);
    EXPECT_DOUBLE_EQ(quad.x(), 40);
    at(500);
    at(750);
    // At 500 the delayed tween takes over x at 50 and leads it to 0, so halfway it is 25. It also
    // takes alpha, so the second tween never completes, while y goes on to 100.
    EXPECT_DOUBLE_EQ(quad.x(), 25);
    at(1000);
    EXPECT_EQ(quad.position(), (Point{0, 100}));
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(nextTweenDue());
}

TEST_F(Tweens, AYoyoEndsWhereItBegan) {
    tween(quad, 0.2, {.autoAlpha = 0}, {.repeat = 3, .yoyo = true, .onComplete = [&] { ++completed; }});
    // Three repeats make four passes of 200 ms, so 600 is the end of the third, where the quad is
    // hidden.
    at(600);
    EXPECT_FALSE(quad.visible());
    at(5000);
    EXPECT_TRUE(quad.visible());
    EXPECT_EQ(quad.alpha(), 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, ATweenEndsWithItsTargetEvenWhenAnotherTweenRemovesIt) {
    tween(quad, 0.1, {.x = 1}, {.onComplete = [&] { quad.removeFromParent(); }});
    tween(quad, 0.1, {.y = 1}, {.onComplete = [&] { ++completed; }});
    tween(quad, 1, {.alpha = 0}, {.repeat = FOREVER});
    at(100);
    at(200);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(nextTweenDue());
}

TEST_F(Tweens, WithoutADurationItHappensAtOnce) {
    double value = 0;
    tweenValue(root, value, 1, 50);
    tweenValue(root, value, 0, 7, {.onComplete = [&] { ++completed; }});
    // The callback has run before tweenValue returns, and the running tween to 50 is replaced.
    EXPECT_EQ(completed, 1);
    at(500);
    EXPECT_EQ(value, 7);
}

} // namespace
} // namespace brisfolk
