/*
 * Checks that a clock counts on from its starting value with the run timer alone, whatever the
 * wall clock does.
 */
#include "core/utils/Clock.h"

#include "support/RuntimeTest.h"

namespace brisfolk {
namespace {

using ClockTest = RuntimeTest;

TEST_F(ClockTest, FollowsTheRunTimerAloneAndKeepsItsReadingWhenReset) {
    advance(700);
    Clock clock(100, 100);
    advance(2500);
    time.wallClockAtStart += 1e9;
    clock.resetRunTime();
    // The start of 100 plus the 2500 ms run since construction; the 700 ms before it do not count.
    EXPECT_EQ(clock.getCurrentTime(), 102.5);
    EXPECT_EQ(clock.getCurrentTime(true), 102'500);

    advance(86'500);
    EXPECT_EQ(clock.getAvatarTime(), 1);
    advance(1000);
    EXPECT_EQ(clock.getAvatarTime(), 2);
}

TEST_F(ClockTest, AnAbsenceIsNeverNegative) {
    const Clock clock(100, 0);
    EXPECT_EQ(clock.getSecondsSince(40.5), 60);
    EXPECT_EQ(clock.getSecondsSince(5000), 0);
}

} // namespace
} // namespace brisfolk
