#include "PurchaseTest.h"

#include "core/managers/progress/ProgressManager.h"
#include "core/view/popups/LotteryPopup.h"
#include "core/view/popups/ScratchField.h"

namespace brisfolk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A life that earns more than it costs, and so gets the full range of prizes.
Json veteran(const Json& changes = Json::object()) {
    Json record = Saves::settled({{"expances", 5000}, {"lotteries", 4}, {"refills", 2}, {"credits", 1250}});
    record.update(changes);
    return record;
}

class LotteryPopupTest : public PurchaseTest {
protected:
    /// From the top, the fields hide two refills, the first residence and an investment.
    void openCard() {
        app->chance.scripted = {0.25, 0, 0.05, 0.45};
        app->tapImage("icon_lottery");
        app->settle();
    }

    ScratchField& field(std::size_t index) { return *app->findAll<ScratchField>().at(2 - index); }
    bool showsFreshCard() { return app->showsText(Texts::POPUP_LOTTERY_DESC); }

    void playCard() {
        app->tap(field(0));
        app->advance(1100);
    }
    void tapAndSettle(const std::string& text) {
        app->tapText(text);
        app->settle();
    }
    void closeCard() {
        app->tapImage("close_button");
        app->settle();
    }
};

TEST_F(LotteryPopupTest, TheFirstFieldTouchedTakesOneTicketAndPaysASecondLater) {
    start(veteran());
    openCard();
    app->tap(field(1).localToGlobal({0, 50}));
    EXPECT_EQ(data().lotteries, 4) << "the border chooses nothing";

    const double spent = data().expances;
    app->tap(field(1));
    app->tap(field(0));
    app->advance(800);
    EXPECT_EQ(data().lotteries, 3);
    EXPECT_EQ(data().residence, 0);
    EXPECT_FALSE(app->showsText(Texts::BUTTON_TRY_AGAIN));

    app->advance(300);
    EXPECT_EQ(data().residence, 1);
    EXPECT_GT(data().expances, spent);
    EXPECT_TRUE(app->showsText("You won a new residence."));

    app->tap(field(1));
    app->advance(2000);
    EXPECT_EQ(data().residence, 1);
    EXPECT_EQ(data().refills, 2);
    EXPECT_EQ(data().credits, 1250);
    EXPECT_EQ(app->audio.timesPlayed("victory"), 1);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(LotteryPopupTest, ClosingCostsNothingBeforeTheChoiceAndStillPaysAfterIt) {
    start(veteran({{"lotteries", 0}, {"credits", 100}}));
    openCard();
    closeCard();
    EXPECT_EQ(data().credits, 100);

    openCard();
    app->tap(field(0));
    closeCard();
    app->advance(100);
    EXPECT_EQ(data().credits, 20);
    EXPECT_EQ(data().refills, 4);
    EXPECT_EQ(app->audio.timesPlayed("victory"), 1);
    EXPECT_THAT(takeEvents(), ElementsAre(R"(Premium_item {"cost":80,"item":"lottery"})"));
}

TEST_F(LotteryPopupTest, ABeginnerWinsTheSmallCashUnderAnyField) {
    for (std::size_t index = 0; index < 3; ++index) {
        start(Saves::settled({{"cash", 10}}));
        openCard();
        app->tap(field(index));
        app->advance(1100);
        EXPECT_TRUE(app->showsText("You won $50")) << index;
        EXPECT_NEAR(data().cash(), 60, 1);
    }
}

TEST_F(LotteryPopupTest, TryAgainDealsTheNextCardAndGoesByTheGemShopWhenItMust) {
    startWithStore(veteran({{"lotteries", 2}, {"credits", 50}}));
    openCard();
    playCard();
    app->chance.scripted = {0.25, 0, 0.05, 0.45};
    tapAndSettle(Texts::BUTTON_TRY_AGAIN);
    ASSERT_TRUE(showsFreshCard());
    playCard();

    tapAndSettle(Texts::BUTTON_TRY_AGAIN);
    ASSERT_TRUE(showsGemShop());
    closeCard();
    tapAndSettle(Texts::BUTTON_TRY_AGAIN);
    tapBuy(5);
    // A unit that was still held arrives together with the new one.
    app->store->dispatchEvent(BillingService::PURCHASES_UPDATED,
                              {.purchases = {{"a", "gems200", Purchase::State::PURCHASED},
                                             {"b", "gems200", Purchase::State::PURCHASED}}});
    app->store->dispatchEvent(BillingService::CONSUME_SUCCEEDED);
    app->store->dispatchEvent(BillingService::CONSUME_SUCCEEDED);
    app->settle();
    EXPECT_EQ(data().credits, 450);
    ASSERT_TRUE(showsFreshCard());

    closeCard();
    EXPECT_THAT(app->findAll<Popup>(), IsEmpty());
}

TEST_F(LotteryPopupTest, ACardThatCannotBePaidForIsNotScratched) {
    start(veteran({{"lotteries", 0}, {"credits", 79}}));
    shell().showPopup<LotteryPopup>();
    app->settle();
    playCard();
    EXPECT_EQ(data().credits, 79);
    EXPECT_TRUE(showsFreshCard());
}

TEST_F(LotteryPopupTest, OpeningACardAnswersTheNoticeOfAFreeTicket) {
    start(veteran());
    const auto noticed = [] {
        return std::ranges::count(game().progress().tasks(), Task::FREE_LOTTERY, &Task::type);
    };
    game().progress().freeLottery();
    ASSERT_EQ(noticed(), 1);
    LotteryPopup::offerCard();
    EXPECT_EQ(noticed(), 0);
}

TEST_F(LotteryPopupTest, OnALowCanvasTheCardStaysPutUnderTheFinger) {
    startWith({.record = veteran(), .machine = {.size = {480, 640}}});
    openCard();
    const Point middle = app->whereIs(field(2));
    app->drag(middle + Point{0, 30}, middle - Point{0, 30});
    app->advance(1100);
    EXPECT_EQ(app->whereIs(field(2)).y, middle.y);
    EXPECT_TRUE(app->showsText(Texts::BUTTON_TRY_AGAIN));
}

} // namespace
} // namespace brisfolk
