/*
 * Checks the figures that Player derives from a life's data, from level, energy and income to
 * debt, shares and the stages of education and company. Each test sets members of data() or
 * restarts the life on a record, and then asks player() for the results. Many amounts are compared
 * exactly, so a change in rounding can fail a test as well as a change in a rule.
 */
#include "core/Player.h"
#include "core/managers/company/Workforce.h"
#include "core/managers/market/SharePrices.h"
#include "platform/runtime/Arithmetic.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using Formulas = LifeTest;

TEST_F(Formulas, ExperienceGivesTheLevelAndItsLifeCost) {
    // A level's maxXP still belongs to it, so 959 is level 2 and 960 is level 3. Level 1 differs:
    // its maxXP of 320 already gives level 2.
    const struct {
        double xp;
        LevelData expected;
        double lifeCost;
    } cases[] = {{319, {0, 320, 1}, 0},          {320, {320, 959, 2}, 0.01},
                 {959, {320, 959, 2}, 0.01},     {960, {959, 1918, 3}, 0.03},
                 {1919, {1918, 3197, 4}, 0.09},  {24949, {21110, 24949, 12}, 6},
                 {24950, {24949, 29108, 13}, 8}, {67181, {60782, 67181, 20}, 22}};
    for (const auto& [xp, expected, lifeCost] : cases) {
        data().xp = xp;
        const auto [minXP, maxXP, level] = player().getLevelData();
        EXPECT_EQ(std::tie(minXP, maxXP, level), std::tie(expected.minXP, expected.maxXP, expected.level));
        EXPECT_EQ(player().getLifeCostLoss(), lifeCost) << xp;
    }
}

TEST_F(Formulas, GoodsOwnedGivePrestigeEnergyAndTaps) {
    EXPECT_EQ(player().getClickMultiplier(), 1);
    // An xp of 3198 is one above the maxXP of level 4, so this life has just left that level.
    restart({{"xp", 3198},
             {"tops", 3},
             {"mids", 5},
             {"bots", 7},
             {"itemTop", 2},
             {"vehicle", 2},
             {"residence", 3},
             {"leisure", 2},
             {"energy", 150},
             {"salary", 2},
             {"salaryExtra", 1},
             {"salaryMultiplier", 1}});
    EXPECT_EQ(player().getTotalPrestige(), 30);
    EXPECT_EQ(player().getTotalLifeCostLoss(), 0.6);
    // The current item comes from itemTop, which is 2, and not from tops, which is 3.
    EXPECT_EQ(player().getCurrentItem(ClothingSlot::TOP), 2);
    EXPECT_EQ(player().getMaxEnergy(), 450);
    // The 300 energy missing between 150 and 450 takes 2000, a rate of 0.15.
    EXPECT_EQ(player().getTimeToFullyRegenerate(), 2000);
    EXPECT_EQ(player().getClickMultiplier(), 4);
    EXPECT_EQ(player().getIncomePerClick(), 6);
    EXPECT_EQ(player().getTotalIncomePerClick(), 8);
}

TEST_F(Formulas, ManagersShapeTheCompanyButOnlyItsCostsArePassive) {
    using enum ManagerSkill;
    data().workerSlot = 2;
    // By the second these jobs pay 5760 / (240 × 60) = 0.4 and 4320 / (120 × 60) = 0.6, together 1
    // before the managers.
    data().workers = {{.loss = 0.2, .income = 5760, .time = 240}, {.loss = 0.3, .income = 4320, .time = 120}};
    data().managers = {{"A", 1, {DECREASE_WORKERS_LOSS, MULTIPLY_WORK, INCREASE_INCOME}, {25, 2, 10}},
                       {"B", 0.5, {EXTRA_WORKER_SLOTS, INCREASE_INCOME}, {3, 20}}};
    data().investments[7] = 10;
    data().loans = {{.loss = 0.25}};
    data().xp = 320;

    // The param is added to the plain job: 1 + 2. The slots below add up likewise, 2 + 3.
    EXPECT_EQ(player().getWorkersWorkMultiplication(), 3);
    EXPECT_EQ(player().getTotalSlots(), 5);
    // Workers and managers cost 0.2 + 0.3 + 1 + 0.5 = 2, and the cut of 25 % applies to both: 1.5.
    EXPECT_EQ(player().getEmplyeesLoss(), 1.5);
    // 1 × 1.1 × 1.2; the tripled work changes nothing here, as each job also takes three times as
    // long.
    EXPECT_EQ(player().getCompanyGrossIncome(), 1.32);
    EXPECT_EQ(player().getCompanyNetIncome(), -0.18);
    // Of the company only the costs of 1.5 enter, not the gross income. With 0.25 for the loan and
    // 0.01 of life cost at xp 320, the 1.44 means that the ten investments bring 3.2.
    EXPECT_EQ(player().getPassiveIncome(), 1.44);
}

TEST_F(Formulas, EachManagerSkillShapesTheJobsAndCostsAloneAndTogether) {
    using enum ManagerSkill;
    // A worker who earns a dollar a second in a two hours' job and costs 40 cents a second.
    const Worker worker{.loss = 0.4, .income = 7200, .time = 120};
    // Every manager costs 10 cents a second and has the first skill, at no effect unless it is the one given.
    const auto boss = [](ManagerSkill skill, int param) {
        // Skills and params are paired by position, so the 0 belongs to the added first skill and
        // param to the one under test.
        return skill == DECREASE_WORKERS_LOSS ? Manager{"M", 0.1, {skill}, {param}}
                                              : Manager{"M", 0.1, {DECREASE_WORKERS_LOSS, skill}, {0, param}};
    };
    // Each manager adds 0.1 to the worker's 0.4. In the second row (0.4 + 0.1) × 0.8 is 0.4 again,
    // so the cut just pays for its manager. In the last row 7200 × 2 × 1.5 = 21600 in 240 minutes
    // is 1.5 a second.
    const struct {
        std::vector<Manager> managers;
        double jobIncome, jobMinutes, staffLoss;
        int slots;
        double gross;
    } cases[] = {
        {{}, 7200, 120, 0.4, 1, 1},
        {{boss(DECREASE_WORKERS_LOSS, 20)}, 7200, 120, 0.4, 1, 1},
        // Cuts of the cost multiply: 0.8 × 0.5 of the staff's 60 cents, not 30 % of them.
        {{boss(DECREASE_WORKERS_LOSS, 20), boss(DECREASE_WORKERS_LOSS, 50)}, 7200, 120, 0.24, 1, 1},
        // Work multiplications add up, and stretch the pay and the length alike.
        {{boss(MULTIPLY_WORK, 2)}, 21600, 360, 0.5, 1, 1},
        {{boss(MULTIPLY_WORK, 2), boss(MULTIPLY_WORK, 3)}, 43200, 720, 0.6, 1, 1},
        {{boss(EXTRA_WORKER_SLOTS, 2), boss(EXTRA_WORKER_SLOTS, 3)}, 7200, 120, 0.6, 6, 1},
        // Rises of the income multiply: 1.1 × 1.2.
        {{boss(INCREASE_INCOME, 10), boss(INCREASE_INCOME, 20)}, 9504, 120, 0.6, 1, 1.32},
        {{boss(MULTIPLY_WORK, 1), boss(INCREASE_INCOME, 50)}, 21600, 240, 0.6, 1, 1.5},
    };
    for (const auto& [managers, jobIncome, jobMinutes, staffLoss, slots, gross] : cases) {
        SCOPED_TRACE(testing::Message() << managers.size() << " managers, a job of " << jobMinutes);
        data().workerSlot = 1;
        data().workers = {worker};
        data().managers = managers;
        // Factors such as 1.1 have no exact binary form, so the product is compared with a
        // tolerance.
        EXPECT_NEAR(Workforce::getJobIncome(worker), jobIncome, 1e-9);
        // A worker's time is in minutes, while getJobTime() answers in seconds.
        EXPECT_EQ(Workforce::getJobTime(worker), jobMinutes * 60);
        EXPECT_EQ(player().getEmplyeesLoss(), staffLoss);
        EXPECT_EQ(player().getTotalSlots(), slots);
        EXPECT_EQ(player().getCompanyGrossIncome(), gross);
        // The rounding is needed because a difference such as 1.32 - 0.6 need not be exactly the
        // double nearest to 0.72.
        EXPECT_EQ(player().getCompanyNetIncome(), roundToCents(gross - staffLoss));
    }
}

TEST_F(Formulas, IncomeSetsTheExtraCashAndTheDebtLimit) {
    // The extra cash follows the income but rises to cover a larger debt: with a salary of 1 it is
    // 1000, and 1500 at a cash of -1500. The debt limit is 40 % of the part that comes from
    // income, so it is -400 in both rows.
    const struct {
        double salary;
        int investment;
        double cash;
        double extraCash;
        double maxDebt;
    } cases[] = {{0, 0, 0, 500, -200},    {1, 0, -900, 1000, -400},   {1, 0, -1500, 1500, -400},
                 {0, 10, 0, 6000, -2400}, {500, 0, 0, 99000, -39600}, {500, 0, -2e5, 2e5, -39600}};
    for (const auto& [salary, investment, cash, extraCash, maxDebt] : cases) {
        data().salary = salary;
        data().investments[0] = investment;
        data().setCash(cash);
        EXPECT_EQ(player().getTimejumpValue(), extraCash);
        EXPECT_EQ(player().getMaxDebt(), maxDebt);
    }
}

TEST_F(Formulas, SharesCountAtTheirCurrentPrice) {
    const auto price = [](int stock) { return SharePrices::getCompanyPrice(stock, now()); };
    // Bought at twice their price, these shares stand at a loss, which counts as 0 and not as a
    // negative income.
    player().buySecurities(1, 10, price(1) * 2);
    EXPECT_EQ(player().getHighestStockIncome(), 0);
    // The cash paid is part of the value: 10 shares at one price each, less the 20 prices spent.
    EXPECT_NEAR(player().getAssetsValue(), -10 * price(1), 1e-9);

    // Paying a quarter of the price makes a gain of three times the stake, or 300 %.
    player().buySecurities(11, 1, price(11) / 4);
    EXPECT_NEAR(player().getHighestStockIncome(), 300, 0.01);
    player().sellSecurities(11, 1, price(11));
    // Only stock 1 is left, still at its loss, so the highest income falls back to 0.
    EXPECT_EQ(player().getHighestStockIncome(), 0);
}

TEST_F(Formulas, EducationStages) {
    using enum EducationStage;
    // A level under way does not count as reached: a at 4 is complete only once eduActive is off,
    // and d at 1 leaves HIGHER_INITED in the same way.
    const struct {
        char branch;
        int level;
        bool active;
        EducationStage stage;
    } cases[] = {{'a', 3, false, BASIC},        {'a', 4, true, BASIC},   {'a', 4, false, BASIC_COMPLETE},
                 {'d', 1, true, HIGHER_INITED}, {'d', 1, false, HIGHER}, {'d', 2, true, HIGHER}};
    for (const auto& [branch, level, active, stage] : cases) {
        restart({{"eduType", std::string{branch}}, {"eduLevel", level}, {"eduActive", active}});
        EXPECT_EQ(player().getEducationStage(), stage) << branch << level;
    }
}

TEST_F(Formulas, CompanyStages) {
    using enum CompanyStage;
    // The INITED stages are level 0 of a later branch, as with b and e. At level 3, a and c become
    // complete, while f stays at HIGHEST.
    const struct {
        char branch;
        int level;
        CompanyStage stage;
    } cases[] = {{'a', 0, BASIC},  {'a', 3, BASIC_COMPLETE},  {'b', 0, HIGHER_INITED},
                 {'c', 2, HIGHER}, {'c', 3, HIGHER_COMPLETE}, {'e', 0, HIGHEST_INITED},
                 {'f', 3, HIGHEST}};
    for (const auto& [branch, level, stage] : cases) {
        restart({{"companyType", std::string{branch}}, {"companyLevel", level}});
        EXPECT_EQ(player().getCompanyStage(), stage) << branch << level;
    }
}

TEST_F(Formulas, ABeginnerLacksTheTutorialAnIncomeOrMoney) {
    // Starting from the third row, raising cash to 1000 or expances to 2000 is enough to end the
    // beginner's state. The last two rows show that 9000 of both does not make up for an
    // investment of 2 or a progress of 17.
    const struct {
        int progress;
        int investment;
        double expances;
        double cash;
        bool beginner;
    } cases[] = {{18, 3, 1500, 1000, false},
                 {18, 3, 2000, 900, false},
                 {18, 3, 1500, 900, true},
                 {18, 2, 9000, 9000, true},
                 {17, 3, 9000, 9000, true}};
    for (const auto& [progress, investment, expances, cash, beginner] : cases) {
        restart({{"progress", progress}, {"expances", expances}, {"cash", cash}});
        data().investments[0] = investment;
        EXPECT_EQ(player().isBeginner(), beginner) << progress << " " << investment << " " << cash;
    }
}

TEST_F(Formulas, OnlyAReachedChallengeWaitsForItsClaim) {
    data().challenges[0][0] = ChallengeState::CLAIMED;
    EXPECT_FALSE(player().hasChallengeToClaim());
    // The claimed entry at the front neither counts nor ends the search, so this one, in a later
    // list, is still found.
    data().challenges[8][6] = ChallengeState::REACHED;
    EXPECT_TRUE(player().hasChallengeToClaim());
}

} // namespace
} // namespace brisfolk
