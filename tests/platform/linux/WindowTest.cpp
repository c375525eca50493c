/*
 * Checks that fitInside centres the largest box of the stage's shape in a frame, given by its
 * edges.
 */
#include "platform/linux/window/Window.h"

#include <gtest/gtest.h>

namespace brisfolk {
namespace {

TEST(Window, KeepsTheStagesShapeInAFrameOfAnother) {
    EXPECT_EQ(fitInside({480, 854}, {480, 854}), (Box{0, 0, 480, 854}));
    // The height allows a scale of 427 / 854 = 0.5, so the width is 240 and (1920 - 240) / 2 = 840
    // stays free on each side.
    EXPECT_EQ(fitInside({480, 854}, {1920, 427}), (Box{840, 0, 1080, 427}));
    EXPECT_EQ(fitInside({480, 640}, {960, 2000}), (Box{0, 360, 960, 1640}));
}

} // namespace
} // namespace brisfolk
