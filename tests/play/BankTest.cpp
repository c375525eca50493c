/*
 * Opens the bank on its account, investment and loan pages and checks prices, limits and refusals
 * by the change in cash they cause. A test starts from a saved record, presses buttons found by
 * the text of their row, and then compares the cash, the game data and the texts on view. Some
 * tests change the data behind the open screen to see that it follows.
 */
#include "core/managers/Bank.h"
#include "SpendingTest.h"
#include "core/managers/progress/Progress.h"

namespace brisfolk {
namespace {

class BankScreenTest : public SpendingTest {
protected:
    // Counts from 0, while app->open counts sections from 1, hence the added one. Opening without
    // a section leaves the choice to the screen.
    enum Page { ACCOUNT, INVESTMENTS, LOANS };

    void openBank(const Json& changes, Page wanted) {
        start(Saves::settled(changes));
        app->open(BuildingId::BANK, wanted + 1);
    }
    Action tapIn(std::string row, std::string label) {
        // The texts are captured by value, because the action runs after this call has returned.
        return [=, this] { app->tapInRow(row, label); };
    }
    // Sets the level of the first of the eight kinds and leaves the others at 0.
    static Json bankInvestments(int level) { return {level, 0, 0, 0, 0, 0, 0, 0}; }
};

TEST_F(BankScreenTest, OpensOnThePageThatWantsAttention) {
    const Json loans = Json::array({{{"id", 0}, {"value", 400}, {"loss", 0.05}}});
    // Waiting offline income wins over a running loan, and a loan over the investments, which are
    // the page for a life with neither.
    const std::pair<Json, Page> cases[] = {{Json::object(), INVESTMENTS},
                                           {{{"loans", loans}}, LOANS},
                                           {{{"progress", Progress::DISCOVER_LOANS}}, LOANS},
                                           {{{"loans", loans}, {"offlineIncome", 5}}, ACCOUNT}};
    const char* const names[] = {"AccountSection", "InvestmentsSection", "LoansSection"};
    for (const auto& [changes, expected] : cases) {
        start(Saves::settled(changes));
        // Empties the log of what the start wrote, so that only the opening of the bank is judged.
        app->analyticsLog->takeCalls();
        app->open(BuildingId::BANK);
        EXPECT_EQ(page(), expected) << changes;
        std::vector<std::string> views;
        for (const std::string& call : app->analyticsLog->takeCalls())
            if (call.starts_with("screen "))
                views.push_back(call);
        EXPECT_THAT(views, ::testing::ElementsAre("screen " + std::string(names[expected])))
            << "once, however the screen is moved to the page";
    }
}

TEST_F(BankScreenTest, TheAccountFillsWhileAwayAndIsEnlargedAndCollected) {
    start(Saves::settled({{"investments", bankInvestments(15)}}));
    reopenAfter(3600);
    app->open(BuildingId::BANK);
    // An hour would bring in more, but the income stops at the limit of $250.
    EXPECT_TRUE(app->showsText("Offline income:   $250"));
    EXPECT_TRUE(app->showsText("Your account is full!"));

    const Action upgrade = [&] { app->tapText("Upgrade"); };
    EXPECT_EQ(cashChangeOf(upgrade), -550);
    EXPECT_EQ(data().expances, 550);
    EXPECT_TRUE(app->showsText("Offline limit:   $500"));
    EXPECT_TRUE(app->showsTextWith("Full in "));
    // A second press changes nothing, and the level stays at 1.
    EXPECT_TRUE(isRefused(upgrade));
    EXPECT_EQ(data().accountCapacityLevel, 1);

    const Action collect = [&] { app->tapText("Collect"); };
    EXPECT_EQ(cashChangeOf(collect), 250);
    // The first press emptied the account, so a second one pays nothing.
    EXPECT_EQ(cashChangeOf(collect), 0);
    EXPECT_TRUE(app->showsText("Offline income:   $0"));
}

TEST_F(BankScreenTest, TheAccountTellsHowSoonItFills) {
    const Json loan = Json::array({{{"id", 0}, {"value", 400}, {"loss", 0.05}}});
    // The settled life earns $0.10/s and pays $0.04/s of life costs; a newcomer pays none.
    const std::pair<Json, std::string> cases[] = {
        {Saves::settled({{"offlineIncome", 250}}), "Your account is full!"},
        {Saves::newcomer(), "You have no passive income"},
        {Saves::newcomer({{"loans", loan}}), "Your passive income is negative"},
        {Saves::settled({{"investments", bankInvestments(0)}}), "Your passive income is negative"},
        {Saves::settled(), "Full in 1 hour 9 minutes"},
        {Saves::settled({{"offlineIncome", 200}, {"accountCapacityLevel", 1}}), "Full in 1 hour 23 minutes"},
    };
    // The settled life gains 0.10 - 0.04 = $0.06/s. From nothing to $250 takes 4167 s, or 1 hour 9
    // minutes. From $200 to the enlarged limit of $500 takes 5000 s, or 1 hour 23 minutes.
    for (const auto& [record, description] : cases) {
        start(record);
        app->open(BuildingId::BANK, ACCOUNT + 1);
        EXPECT_TRUE(app->showsText(description)) << description;
    }
}

TEST_F(BankScreenTest, EachUpgradeDoublesTheLimitAndItsPrice) {
    openBank({{"cash", 20'000}}, ACCOUNT);
    const struct {
        std::string limit;
        std::string next;
        double price;
    } levels[] = {{"$250", "$500", 550}, {"$500", "$1k", 1100}, {"$1k", "$2k", 2200}, {"$2k", "$4k", 4400}};
    // The four prices add up to $8,250, so the $20,000 at the start covers them and no press fails
    // for lack of cash.
    for (const auto& [limit, next, price] : levels) {
        EXPECT_TRUE(app->showsText("Offline limit:   " + limit)) << limit;
        EXPECT_TRUE(app->showsText("Enlarge to " + next)) << limit;
        EXPECT_EQ(cashChangeOf([&] { app->tapText("Upgrade"); }), -price) << limit;
    }
    EXPECT_EQ(data().accountCapacityLevel, 4);
    EXPECT_EQ(data().expances, 550 + 1100 + 2200 + 4400);
}

TEST_F(BankScreenTest, AnInvestmentNeedsCashAndThenPrestige) {
    openBank({{"investments", bankInvestments(0)}, {"cash", 100}}, INVESTMENTS);
    EXPECT_TRUE(isRefused(tapIn("Bonds", "Buy")));
    setCash(1000);
    app->advance(3000);
    EXPECT_EQ(cashChangeOf(tapIn("Bonds", "Buy")), -120);
    EXPECT_EQ(data().expances, 120);
    // The price doubles with the first level.
    EXPECT_TRUE(app->showsText("$240"));

    // About $880 is left, enough for $240, so this refusal comes from the missing prestige.
    EXPECT_TRUE(isRefused(tapIn("Bonds:   1", "Buy")));
    EXPECT_TRUE(shell().hasMark());
    EXPECT_EQ(data().investments[1], 1);
}

TEST_F(BankScreenTest, EachKindAsksForMorePrestigeWithItsRankAndLevel) {
    start(Saves::newcomer({{"investments", {0, 2, 0, 0, 0, 0, 0, 0}}}));
    app->open(BuildingId::BANK, INVESTMENTS + 1);
    // With no prestige at all, every requirement above 0 shows on its row.
    const std::pair<std::string, std::string> tags[] = {
        {"Bank investment", ""}, {"Bonds:   2", "5"}, {"Currencies", "2"},  {"Gold", "3"},
        {"Antiques", "4"},       {"Jewels", "5"},     {"Real estate", "6"}, {"Piece of art", "7"},
    };
    for (const auto& [row, tag] : tags) {
        // Rows further down must be scrolled into view before their texts have a place on the
        // screen.
        app->scrollTo(row);
        const double y = app->whereIsText(row).y;
        std::vector<std::string> onRow;
        // A number belongs to the row if it stands within 25 of the name's height. Looking for 0
        // as well makes sure that a requirement of 0 shows no tag.
        for (const std::string number : {"0", "1", "2", "3", "4", "5", "6", "7", "8"})
            for (std::size_t i = 0; i < app->findText(number).size(); ++i)
                if (std::abs(app->whereIsText(number, i).y - y) < 25)
                    onRow.push_back(number);
        EXPECT_EQ(onRow, tag.empty() ? std::vector<std::string>{} : std::vector{tag}) << row;
    }
}

TEST_F(BankScreenTest, TheFifthLevelDoublesTheIncomeAndRestsTheButton) {
    openBank({{"investments", bankInvestments(4)}, {"cash", 50'000}, {"tops", 8}}, INVESTMENTS);
    // This is the step from level 4 to 5; the next level costs twice as much, $2,560.
    EXPECT_EQ(cashChangeOf(tapIn("Bank investment:   4", "Buy")), -1280);
    app->advance(800);
    // The doubling is still being shown after 800 ms, and until it ends a press buys nothing.
    EXPECT_EQ(cashChangeOf(tapIn("Bank investment:   5", "Buy")), 0);
    EXPECT_TRUE(app->showsText("$0.01/s"));
    app->settle();
    EXPECT_FALSE(app->showsText("$0.01/s"));
    EXPECT_EQ(cashChangeOf(tapIn("Bank investment:   5", "Buy")), -2560);
}

TEST_F(BankScreenTest, ALevelWonDuringTheDoublingFreesTheButton) {
    openBank({{"investments", bankInvestments(4)}, {"cash", 50'000}, {"tops", 8}}, INVESTMENTS);
    app->tapInRow("Bank investment:   4", "Buy");
    // The level rises from 5 to 6 from outside while the button rests. It must still come free, so
    // the next press leads to 7.
    player().setAndChange({set(&Data::investments, {6})});
    app->settle();
    app->tapInRow("Bank investment:   6", "Buy");
    EXPECT_EQ(data().investments[0], 7);
}

TEST_F(BankScreenTest, TheFirstInvestmentUnlocksTheLoans) {
    openBank({{"investments", bankInvestments(0)}, {"progress", Progress::BUY_INVESTMENT}}, INVESTMENTS);
    EXPECT_FALSE(shell().currentScreen()->isSectionAvailable(LOANS));
    app->tapInRow("Bank investment", "Buy");
    app->settle();
    app->tapText("Loans");
    app->settle();
    EXPECT_EQ(page(), LOANS);
    EXPECT_TRUE(app->showsText("$400"));
}

TEST_F(BankScreenTest, OneLoanRunsAtATimeOnTheTermsItWasTakenOn) {
    // The $800 loan has a fee of $40, so $30 is too little and $45 is enough. The gain in cash is
    // 800 - 40 = 760.
    openBank({{"investments", bankInvestments(1)}, {"cash", 30}}, LOANS);
    EXPECT_TRUE(isRefused(tapIn("$800", "Get")));
    setCash(45);
    EXPECT_EQ(cashChangeOf(tapIn("$800", "Get")), 760);
    const std::vector<Loan> taken{{1, 800, 0.1}};
    EXPECT_EQ(data().loans, taken);
    EXPECT_FALSE(app->showsText("$20")) << "the other offers hide their fees";
    // With a loan running, this press must leave the list of loans as it was.
    app->tapInRow("$400", "Get");
    EXPECT_EQ(data().loans, taken);

    // The higher investment level replaces the offers, but the loan already taken is still paid
    // back at $800.
    player().setAndChange({set(&Data::investments, {20})});
    EXPECT_FALSE(app->showsText("$400"));
    const Action giveBack = [&] { app->tapText("Return"); };
    setCash(700);
    app->advance(3000);
    EXPECT_TRUE(isRefused(giveBack));
    setCash(900);
    EXPECT_NEAR(cashChangeOf(giveBack), -800, 0.02);
    EXPECT_TRUE(data().loans.empty());
    // Neither the fee nor the repayment counts as an expense.
    EXPECT_EQ(data().expances, 0);
    EXPECT_EQ(app->findText("Get").size(), Bank::LOANS_TYPE_NUM);
}

} // namespace
} // namespace brisfolk
