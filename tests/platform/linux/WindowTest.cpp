#include "platform/linux/window/Window.h"

#include <gtest/gtest.h>

namespace brisfolk {
namespace {

TEST(Window, KeepsTheStagesShapeInAFrameOfAnother) {
    EXPECT_EQ(fitInside({480, 854}, {480, 854}), (Rect{0, 0, 480, 854}));
    EXPECT_EQ(fitInside({480, 854}, {1920, 427}), (Rect{840, 0, 240, 427}));
    EXPECT_EQ(fitInside({480, 640}, {960, 2000}), (Rect{0, 360, 960, 1280}));
}

} // namespace
} // namespace brisfolk
