/*
 * Checks the texts by which staff are judged: a worker's stars and a manager's list of skills.
 * Both come from the values of the object alone, so the tests build plain objects and compare
 * strings.
 */
#include "core/data/Staff.h"

#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using Staff = LifeTest;

// The time is in minutes and the loss in dollars a second. Pay of 2680 is 1.49 times the cost and
// earns one star, 2700 is exactly 1.5 times and earns two, and 5400 is three times and earns five,
// so each bound belongs to the higher rating.
TEST_F(Staff, AWorkerGetsAStarForEachHalfTimeMoreThatTheyEarnTheirCost) {
    // Over an hour's job at 50 cents a second, a worker costs $1800.
    for (const auto& [income, stars] : std::vector<std::pair<double, std::string>>{{2680, "*"},
                                                                                   {2700, "**"},
                                                                                   {3599, "**"},
                                                                                   {3600, "***"},
                                                                                   {4500, "****"},
                                                                                   {5399, "****"},
                                                                                   {5400, "*****"}})
        EXPECT_EQ((Worker{.loss = 0.5, .income = income, .time = 60}.stars()), stars) << income;
}

TEST_F(Staff, AManagerListsASkillALineWithItsShareOrItsFactor) {
    // A skill and its parameter belong together by position, so both lists must keep the same
    // order.
    const Manager manager{.skills = {ManagerSkills::DECREASE_WORKERS_LOSS, ManagerSkills::MULTIPLY_WORK,
                                     ManagerSkills::EXTRA_WORKER_SLOTS, ManagerSkills::INCREASE_INCOME},
                          .params = {15, 2, 1, 20}};
    EXPECT_EQ(manager.describeSkills(), "Decrease workers cost:   15%\nMultiply work:   x2\n"
                                        "Extra worker slot:   x1\nIncrease workes income:   20%");
}

} // namespace
} // namespace brisfolk
