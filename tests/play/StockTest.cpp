/*
 * Plays the share exchange through its screen: a test boots a settled save, opens the building,
 * taps, drags or swipes, and then compares the player's record and the visible texts with what the
 * exchange's own price functions return. Cash is set in multiples of the current share price, so
 * the expected share counts hold whatever the market stands at. The two trade buttons are kept as
 * action values, because the helpers that measure a cash change or a refusal have to perform the
 * tap themselves.
 */
#include "SpendingTest.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/Chart.h"
#include "core/view/ui/components/PurchaseSlider.h"

namespace brisfolk {
namespace {

class StockScreenTest : public SpendingTest {
protected:
    void openExchange(const Json& changes = Json::object()) {
        start(Saves::settled(changes));
        app->open(BuildingId::STOCK);
    }
    // The same array serves as the shares held and as secBuyAmount, so the two agree, and ids
    // other than the given one stay at zero through the value-initialisation.
    static Json holding(int id, double shares, int stockLevel = 0) {
        Data::PerStock held{};
        held[id] = shares;
        return {{"securities", held}, {"secBuyAmount", held}, {"stockLevel", stockLevel}};
    }

    static double price() { return StockExchange::getCurrentCompanyPrice(0); }
    static double held() { return data().securities[0]; }
    // The price is read at the moment of the call, so a test calls this again after the market has
    // moved. A fraction such as 10.7 keeps the affordable count clear of rounding: enough for 10
    // shares, too little for 11.
    static void setCashFor(double shares) { setCash(shares * price()); }

    /// The controls of a row lie this far below its title.
    Point control(double x, int id = 0) { return {x, app->whereIsText(StockExchange::getName(id)).y + 185}; }
    void tapCalendar() { app->tap(control(30)); }
    // Flips the box, so a second call undoes the first. A fresh save has it on, which is why the
    // first test trades without a slider and the slider tests call this first.
    void toggleMax(int id = 0) { app->tap(control(205, id)); }
    /// Sell, or Cancel while the slider is open.
    const Action tapLeft = [this] { app->tap(control(290)); };
    /// Buy, or whichever confirms the slider.
    const Action tapRight = [this] { app->tap(control(410)); };

    // Needs an open slider. The same knob image may be on the stage elsewhere, so the one lying
    // inside the first slider is picked, and it is dragged level to the given x.
    void dragKnobTo(double x) {
        const PurchaseSlider& slider = *app->findAll<PurchaseSlider>().at(0);
        for (const Sighting& knob : app->findImage("round_button"))
            if (slider.contains(*knob.object))
                return app->drag(knob.spot, {x, knob.spot.y});
    }
    std::size_t openSliders() { return app->findAll<PurchaseSlider>().size(); }
};

TEST_F(StockScreenTest, MaxTradesAllThatItCan) {
    openExchange();
    // 10.7 shares' worth buys 10 and leaves 0.7 of a price, which is why the second Buy below is
    // refused.
    setCashFor(10.7);
    EXPECT_EQ(cashChangeOf(tapRight), -roundToCents(10 * price()));
    EXPECT_EQ(held(), 10);
    EXPECT_EQ(data().secBuyPrice[0], price());
    EXPECT_TRUE(app->showsTextWith("You own 10 shares worth $"));
    EXPECT_TRUE(app->showsText("+$0.00"));
    EXPECT_TRUE(app->showsImage("marker_positive"));
    EXPECT_TRUE(isRefused(tapRight));

    // No market tick has passed since the purchase, so the sale brings back exactly what was paid.
    // Neither trade may count as an expense.
    EXPECT_EQ(cashChangeOf(tapLeft), roundToCents(10 * price()));
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(app->showsTextWith("You own"));
    EXPECT_FALSE(app->showsImage("marker_positive"));
    EXPECT_EQ(data().expances, 0);
}

TEST_F(StockScreenTest, TheLimitStopsBuyingUntilTheNextLevel) {
    // The cash is far more than needed, so that the share limit and not the money stops the
    // purchase.
    openExchange({{"cash", 1e6}});
    tapRight();
    EXPECT_EQ(held(), StockExchange::getMaxSharesNum(0));
    EXPECT_TRUE(app->showsImage("help_icon"));

    // At the limit a tap costs nothing and opens an explanation instead of trading.
    EXPECT_EQ(cashChangeOf(tapRight), 0);
    app->settle();
    EXPECT_TRUE(app->showsText(Texts::POPUP_MAX_SHARES));
    app->tapText("OK");
    app->settle();

    // One point above the level's maximum lifts the player to the next level, whose higher limit
    // takes the help icon away.
    player().setAndChange({set(&Data::xp, player().getLevelData().maxXP + 1)});
    EXPECT_FALSE(app->showsImage("help_icon"));
}

// The second tier of challenges asks for a share 10 % above its buying price within two hours of the avatar's
// life; the bar's gain, the row's gain and the challenge all follow the market's ticks.
TEST_F(StockScreenTest, AGainShowsOnTheBarAndTheRowAndReachesItsChallenge) {
    openExchange();
    setCashFor(100.5);
    tapRight();
    ASSERT_EQ(held(), 100);
    const double bought = price();
    int ticks = 1;
    // Game time of the next tick in seconds; the exchange gives the remaining time in
    // milliseconds.
    const double nextTick =
        game().clock().getCurrentTime() + StockExchange::getTimeToNextUpdate(true) / 1000.0;
    // Looks ahead for the first tick at which the gain is reached. Ticks lie 10 seconds apart, so
    // tick 3 falls 20 seconds after the next one, and 300 ticks span 50 minutes, well inside the
    // two hours.
    while (ticks < 300 && SharePrices::getCompanyPrice(0, nextTick + 10 * (ticks - 1)) < 1.1 * bought)
        ++ticks;
    ASSERT_LT(ticks, 300) << "no such gain in the stretch";

    // Stops one millisecond short of the tick found. With 4,000 ms to the next tick and ticks at
    // 3, that is 4,000 + 20,000 - 1 = 23,999 ms, and the challenge must still be open.
    app->advance(StockExchange::getTimeToNextUpdate(true) + 10'000 * (ticks - 1) - 1);
    EXPECT_EQ(data().challenges[1][4], ChallengeState::OPEN);
    app->advance(1);
    app->settle();
    const double now = price();
    ASSERT_GE(now, 1.1 * bought);
    EXPECT_EQ(data().challenges[1][4], ChallengeState::REACHED);
    // The factor 100 makes a percentage here, while in the lines below it is the number of shares.
    EXPECT_TRUE(app->showsText("+" + NumParser::parse(100 * (now - bought) / bought) + "%"));
    EXPECT_TRUE(app->showsText("+$" + NumParser::parse(100 * (now - bought))));
    EXPECT_TRUE(app->showsText("You own 100 shares worth $" + NumParser::parse(100 * now, true)));
    EXPECT_TRUE(app->showsText("$" + NumParser::parse(100 * now)));
}

TEST_F(StockScreenTest, TheSliderTradesAPartAndAtLeastOneShare) {
    openExchange();
    toggleMax();
    // Cash for 7.5 shares allows 7: the middle of the track gives 4, the left end still gives 1
    // and the right end gives all 7.
    const std::pair<double, double> sharesByKnob[] = {{240, 4}, {10, 1}, {470, 7}};
    for (const auto& [knobX, shares] : sharesByKnob) {
        setCashFor(7.5);
        const double before = held();
        // With the box off, the first tap only opens the slider; the measured second tap makes the
        // trade.
        tapRight();
        dragKnobTo(knobX);
        EXPECT_EQ(cashChangeOf(tapRight), -roundToCents(shares * price()));
        EXPECT_EQ(held() - before, shares);
        EXPECT_EQ(openSliders(), 0);
    }

    // The three purchases add up to 4 + 1 + 7 = 12 shares, and the slider for selling opens at
    // half of them, 6.
    tapLeft();
    EXPECT_TRUE(app->showsText("Sell   6   for   $" + NumParser::parse(6 * price())));
    tapRight();
    EXPECT_EQ(held(), 6);

    reopenAfter(1);
    app->open(BuildingId::STOCK);
    tapLeft();
    EXPECT_EQ(openSliders(), 1) << "the box is remembered";
}

TEST_F(StockScreenTest, TheSliderIsJudgedAgainstTheCashAtTheTap) {
    openExchange();
    toggleMax();
    setCashFor(100.5);
    tapRight();
    app->settle();
    setCashFor(20.5);
    // The slider was opened with cash for 100 shares. After the drop to 20.5 shares' worth the tap
    // is refused, and the slider then stands at 10, half of the 20 now affordable.
    EXPECT_TRUE(isRefused(tapRight));
    EXPECT_TRUE(app->showsTextWith("Buy   10   for"));

    // With a debt the minimum of one share gives way to zero, and confirming buys nothing.
    setCash(-50);
    app->advance(10'000);
    EXPECT_TRUE(app->showsText("Buy   0   for   $0.00"));
    tapRight();
    EXPECT_EQ(held(), 0);

    tapLeft();
    setCashFor(2.5);
    tapRight();
    EXPECT_EQ(openSliders(), 1) << "cancelling gives the button back";
}

TEST_F(StockScreenTest, OneSliderIsOpenAtATimeAndHoldsThePageStill) {
    openExchange({{"stockLevel", 4}});
    toggleMax(0);
    toggleMax(1);
    tapRight();
    // Row 1 has its box off as well, yet its Buy must not open a second slider beside the one in
    // row 0.
    app->tap(control(410, 1));
    EXPECT_EQ(openSliders(), 1);

    const Point title = app->whereIsText("Walmark");
    app->drag({240, 300}, {240, 200});
    app->swipe({400, 220}, {50, 220});
    app->settle();
    EXPECT_EQ(app->whereIsText("Walmark"), title);

    // Turning to the other page and back closes the slider. The drag that moved nothing before
    // then scrolls the list, which shows that the slider was what held it.
    app->tapText("Resources");
    app->settle();
    app->swipe({50, 220}, {400, 220});
    app->settle();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(openSliders(), 0);
    app->drag({240, 300}, {240, 200});
    EXPECT_LT(app->whereIsText("Walmark").y, title.y);
}

TEST_F(StockScreenTest, TheChartFollowsTheMarketAndTheCalendar) {
    openExchange();
    app->advance(60'000);
    EXPECT_TRUE(app->showsText("$" + NumParser::parse(price())));
    // Each tap moves to the next period, and the third returns to 50.
    for (const int period : {100, 200, 50}) {
        tapCalendar();
        const Chart& chart = *app->findAll<Chart>().back();
        EXPECT_EQ(chart.minValue(), StockExchange::getCompanyPriceHistory(0, period).min);
        // The chart begins one step left of the screen, 480 / 100 = 4.8 for a period of 100, and
        // still ends at the right edge.
        EXPECT_DOUBLE_EQ(chart.x(), -480.0 / period);
        EXPECT_NEAR(chart.bounds().right(), 480, 1e-6);
    }
}

TEST_F(StockScreenTest, SharesUnlockInOrderAndTheLastCompanyOpensTheResources) {
    openExchange({{"stockLevel", 2}, {"cash", 4000}});
    // Scrolling happens while the action is built, so only the tap itself is measured. The name is
    // captured by copy because the action outlives this call.
    const auto unlock = [&](std::string name) -> Action {
        app->scrollTo(name);
        return [=, this] { app->tapInRow(name, "Unlock"); };
    };
    // Semsung comes after FebEx, so its tap changes nothing yet. Once FebEx is paid, 4000 - 1200 =
    // 2800 remains, too little for the 3200 that Semsung costs.
    EXPECT_EQ(cashChangeOf(unlock("Semsung")), 0);
    EXPECT_EQ(cashChangeOf(unlock("FebEx")), -1200);
    EXPECT_TRUE(isRefused(unlock("Semsung")));
    EXPECT_FALSE(shell().currentScreen()->isSectionAvailable(1));

    setCash(30'000);
    EXPECT_EQ(cashChangeOf(unlock("Semsung")), -3200);
    app->settle();
    EXPECT_TRUE(app->showsText(Texts::INSTRUCTION_UNLOCK_SUCCESS));
    app->tapText("Resources");
    app->settle();
    EXPECT_EQ(app->findAll<Chart>().size(), 2);
    EXPECT_EQ(cashChangeOf(unlock(StockExchange::getName(8))), -24'000);
    // Three unlocks, one level each, from 2 to 5.
    EXPECT_EQ(data().stockLevel, 5);
}

TEST_F(StockScreenTest, OpensOnTheResourcesWhenOnlyTheyAreHeld) {
    Json changes = holding(7, 3, 4);
    openExchange(changes);
    EXPECT_EQ(page(), 1);
    // Id 5 belongs to the first page and id 7 to the resources, so a single share of a company is
    // enough to open on the first page again.
    changes["securities"][5] = changes["secBuyAmount"][5] = 1;
    openExchange(changes);
    EXPECT_EQ(page(), 0);
}

} // namespace
} // namespace brisfolk
