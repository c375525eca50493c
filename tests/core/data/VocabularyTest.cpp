/*
 * Pins down the prices for shortening a wait and the wording of skills and challenges. The
 * functions are called directly with plain values, and the rows sit around the points where a
 * result changes.
 */
#include "core/data/Challenge.h"
#include "core/data/ManagerSkills.h"
#include "core/data/PremiumGoodsPrice.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using Vocabulary = LifeTest;

TEST_F(Vocabulary, PricesTheEndOfAWait) {
    using Cases = std::vector<std::pair<double, int>>;
    // A wait under 100 seconds, or one already over, costs no gems.
    for (const auto& [seconds, gems] : Cases{
             {-1, 0}, {0, 0}, {99.5, 0}, {100, 5}, {473, 10}, {475, 5}, {601, 10}, {3600, 30}, {172800, 465}})
        EXPECT_EQ(PremiumGoodsPrice::getTimeShortCost(seconds), gems) << seconds;
    // The rows fit half a dollar a second, rounded up to a multiple of 5: 61 seconds come to 30.5
    // and cost 35.
    for (const auto& [seconds, dollars] : Cases{{0.5, 5}, {11, 10}, {60, 30}, {61, 35}, {600, 300}})
        EXPECT_EQ(PremiumGoodsPrice::getTimeShortCashCost(seconds), dollars) << seconds;
    // The rows fit a tenth of the wait in whole seconds, held between 300 and 3600: 4009 gives
    // 400, while 2000 gives 300 and not 200.
    for (const auto& [seconds, cut] : Cases{{2000, 300}, {4009, 400}, {50000, 3600}})
        EXPECT_EQ(PremiumGoodsPrice::getAdTimeCut(seconds), cut) << seconds;
}

TEST_F(Vocabulary, WordsSkillsAndChallengesWithTheirValues) {
    EXPECT_EQ(ManagerSkills::getDesc(ManagerSkills::DECREASE_WORKERS_LOSS, 20),
              "Decrease workers cost:   20%");
    EXPECT_EQ(ManagerSkills::getDesc(ManagerSkills::MULTIPLY_WORK, 3), "Multiply work:   x3");
    EXPECT_EQ(Challenge::getChallengeDescription(Challenge::EARN_CASH, 1e6), "Earn $1M to claim reward.");
    EXPECT_EQ(Challenge::getChallengeDescription(Challenge::REACH_LEVEL, 10),
              "Reach level 10 to claim reward.");
    EXPECT_THAT(Challenge::getChallengeDescription(Challenge::GET_SALARY, 50), ::testing::HasSubstr("50.0"));
}

} // namespace
} // namespace brisfolk
