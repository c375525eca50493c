/*
 * Checks how lottery cards are drawn and what an award does to the record. Scripted random numbers
 * steer the first prize of a card: the first roll picks the kind, and further ones pick the size
 * where a kind has several. What the player owns and has spent can turn the same roll into another
 * prize. Drawing and awarding are separate calls, so the record can change between the two.
 */
#include "core/managers/Lottery.h"

#include "support/life/LifeTest.h"

#include <set>

namespace brisfolk {
namespace {

using enum PrizeKind;

class LotteryTest : public LifeTest {
protected:
    /// No beginner, so that every prize is drawn.
    LotteryTest() {
        // Progress of 17 still gets a beginner's card. The levels of the investments make the
        // second one, Bonds, the next upgrade.
        restart({{"progress", 18}, {"expances", 5000}, {"investments", {20, 1, 1, 1, 1, 1, 1, 1}}});
    }

    /// The first prize of a card, with the draws given in hundredths.
    Prize draw(std::initializer_list<int> rolls) {
        // The middle of a hundredth keeps rounding from moving a roll into its neighbour's range.
        for (const int roll : rolls)
            chance.scripted.push_back((roll + 0.5) / 100);
        // The rolls steer just the first prize; the rest of the card is not scripted.
        return Lottery::getPrizeSet().front();
    }

    // The kind is left out, so tests compare it separately. The cost is rounded to whole dollars.
    static std::string describe(const Prize& prize) {
        std::ostringstream text;
        text << prize.value << "|" << prize.img << "|" << prize.q << "|" << prize.desc << "|"
             << std::llround(prize.cost);
        return text.str();
    }
};

TEST_F(LotteryTest, TheRollsDecideKindAndSize) {
    // Without a slot of each sort, rolls 73 and 74 could not give another one.
    data().workerSlot = data().managerSlot = 1;
    const struct {
        // Neighbouring rolls mark the bounds: 9 is still a luxury and 10 already clothes, while 49
        // and 50 as second rolls separate 50 diamonds from 100.
        std::initializer_list<int> rolls;
        PrizeKind type;
        const char* prize;
    } cases[] = {
        {{9}, LUXURIES, "1|r1|12|a new residence.|12400"},
        {{10}, CLOTHES, "0|mt1|8|a new haircut/cap.|20"},
        {{20, 50}, REFILLS, "4|icon_energy_big|10|4 stamina refills.|0"},
        {{30, 49}, LOTTERIES, "1|icon_lottery|20|1 lottery ticket(s).|0"},
        {{49}, INVESTMENTS, "1|bank|5.24| an investment upgrade: Bonds|240"},
        {{50, 49}, PREMIUM_CURRENCY, "50|gp1|20|50.0 diamonds.|0"},
        {{50, 50}, PREMIUM_CURRENCY, "100|gp2|30|100 diamonds.|0"},
        {{69, 99}, PREMIUM_CURRENCY, "5000|gp5|100|5.00k diamonds.|0"},
        {{73}, WORKER_SLOT, "1|worker_icon|40| an extra worker slot.|0"},
        {{74}, MANAGER_SLOT, "1|manager_icon|70| an extra manager slot.|0"},
        {{75, 29, 0}, CASH, "1000|lottery_cash|1|$1k|0"},
        {{75, 30, 25}, CASH, "10000|lottery_cash|5|$10k|0"},
        {{99, 90, 99}, CASH, "200000|lottery_cash|30|$200k|0"},
    };
    for (const auto& [rolls, type, expected] : cases) {
        const Prize prize = draw(rolls);
        EXPECT_EQ(prize.type, type) << expected;
        EXPECT_EQ(describe(prize), expected);
    }
}

TEST_F(LotteryTest, GoodsAreTheNextOfTheLeastOwnedUntilOneReachesTheTop) {
    // One good in each group is far ahead, so the next prize must be level 4 of a good that stands
    // at 3.
    data().tops = data().residence = 7;
    data().mids = data().bots = data().vehicle = data().leisure = 3;
    EXPECT_EQ(describe(draw({0})), "2|l4|19|a new garden equipment.|12800");
    EXPECT_EQ(describe(draw({10})), "1|mm4|18|a new avatar accessories.|5000");

    // Level 8 is the top. One luxury there closes the whole group, and the roll that gave a luxury
    // now gives clothes; with the tops there too, it gives refills.
    data().residence = 8;
    EXPECT_EQ(draw({0}).type, CLOTHES);
    data().tops = 8;
    EXPECT_EQ(draw({0}).type, REFILLS);
}

TEST_F(LotteryTest, SlotsGoOnlyToThoseWhoHaveOneAndBigCashToThoseWhoSpend) {
    // The life owns no slots yet, so this roll ends as cash. With one manager slot the same roll
    // gives another.
    EXPECT_EQ(draw({70}).type, CASH);
    data().managerSlot = 1;
    EXPECT_EQ(draw({70}).type, MANAGER_SLOT);

    data().expances = 999;
    data().setCash(1000);
    // The highest rolls bring 4000 here, although {99, 90, 99} brings 200000 after spending 5000.
    EXPECT_EQ(draw({99, 99, 99}).value, 4000);
}

TEST_F(LotteryTest, ABeginnersCardStartsWithSmallCashAndHoldsThreeKinds) {
    data().progress = 17;
    std::set<int> amounts;
    // The cards are not scripted, so it takes many to meet each of the three amounts.
    for (int card = 0; card < 100; ++card) {
        const auto prizes = Lottery::getPrizeSet();
        ASSERT_EQ(prizes.size(), 3u);
        EXPECT_EQ(prizes[0].type, CASH);
        EXPECT_EQ((std::set{prizes[0].type, prizes[1].type, prizes[2].type}).size(), 3u);
        // The beginner's cash must have the lowest q on the card.
        EXPECT_LT(prizes[0].q, std::min(prizes[1].q, prizes[2].q));
        amounts.insert(prizes[0].value);
    }
    EXPECT_EQ(amounts, (std::set{50, 100, 150}));
}

TEST_F(LotteryTest, AnAwardIsSavedAndGoodsCountAsSpending) {
    // The whole list is drawn before the first award, so no award influences a later draw.
    for (const Prize& prize :
         {draw({0}), draw({10}), draw({20, 0}), draw({30, 0}), draw({40}), draw({50, 0}), draw({99, 0, 0})})
        Lottery::award(prize);
    // Built by hand, because a life without slots does not draw them.
    Lottery::award({.type = WORKER_SLOT, .value = 1});
    Lottery::award({.type = MANAGER_SLOT, .value = 1});

    // The residence, the clothes and the investment add their costs to the spending; the other
    // prizes add nothing.
    const Json expected{{"residence", 1},
                        {"tops", 1},
                        {"refills", 5},
                        {"lotteries", 2},
                        {"credits", BuildSettings::STARTING_GEMS + 50},
                        {"cash", 1000},
                        {"workerSlot", 1},
                        {"managerSlot", 1},
                        {"investments", {20, 2, 1, 1, 1, 1, 1, 1}},
                        {"expances", 5000 + 12'400 + 20 + 240}};
    const Json saved = savedRecord();
    // A missing field reads as null and fails under its own name.
    for (const auto& [field, value] : expected.items())
        EXPECT_EQ(saved.value(field, Json()), value) << field;
}

TEST_F(LotteryTest, AGoodThatHasReachedTheTopSinceTheDrawStaysThere) {
    data().vehicle = data().residence = data().leisure = 7;
    // With the three luxuries level at 7 the prize is the residence, and raising it by hand makes
    // the prize outdated.
    const Prize prize = draw({0});
    data().residence = 8;
    Lottery::award(prize);
    EXPECT_EQ(data().residence, 8);
    EXPECT_EQ(data().expances, 5000) << "nothing came, so nothing was spent";
}

} // namespace
} // namespace brisfolk
