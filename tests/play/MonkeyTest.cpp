/*
 * Lets a seeded monkey take random actions, on a sound and on a damaged save, and fails when an
 * exception escapes.
 */
#include "support/game/monkey/Monkey.h"

#include <gtest/gtest.h>

namespace brisfolk {
namespace {

void play(Monkey& monkey, int actions) {
    for (int done = 0; done < actions; ++done)
        monkey.act();
    monkey.finish();
}

/// The parameter is the seed, for `scripts/monkey --seed`.
class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, RandomPlayBreaksNothing) {
    Monkey monkey(GetParam());
    play(monkey, 400);
    // Guards against a run that passes because it hardly left its first place.
    EXPECT_GE(monkey.tally().places.size(), 5U) << "the monkey got nowhere";
}

TEST_P(MonkeyTest, NorDoesItOnADamagedSave) {
    Monkey monkey(GetParam(), true);
    play(monkey, 300);
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, ::testing::Values(1, 2, 3), ::testing::PrintToStringParamName());

TEST(Monkey, NoticesALockThatNeverEnds) {
    Monkey monkey(1);
    // Nothing releases this lock, so finish() has to report it by throwing.
    shell().lock(&monkey);
    EXPECT_THROW(monkey.finish(), std::runtime_error);
}

} // namespace
} // namespace brisfolk
