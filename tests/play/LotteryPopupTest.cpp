/*
 * Plays the lottery card through taps on a scripted game: a card is opened, a field is chosen, and
 * the record, the texts, the sound and the analytics are compared with what that choice should
 * cost and win. The fixture scripts the chance before the icon is tapped, so the tests know which
 * prize lies under which field. Paying and winning go into the record at the tap, while listeners
 * and texts follow about a second later, and several tests work inside that gap. A card costs one
 * ticket, or 80 gems when there are no tickets.
 */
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
    // The changes overwrite single entries, so a test that passes only lotteries and credits keeps
    // the 5000 spent and the 2 refills.
    Json record = Saves::settled({{"expances", 5000}, {"lotteries", 4}, {"refills", 2}, {"credits", 1250}});
    record.update(changes);
    return record;
}

class LotteryPopupTest : public PurchaseTest {
protected:
    /// From the top, the fields hide two refills, the first residence and an investment.
    void openCard() {
        // The script has to be in place before the tap, because the prizes are laid out when the
        // card opens and not when a field is chosen.
        app->chance.scripted = {0.25, 0, 0.05, 0.45};
        app->tapImage("icon_lottery");
        app->settle();
    }

    // The search returns the fields from the bottom up, so index 0, the top field, is the third
    // one found.
    ScratchField& field(std::size_t index) { return *app->findAll<ScratchField>().at(2 - index); }
    // The description stays up after a choice until the field uncovers, so this is still true 800
    // ms after the tap.
    bool showsFreshCard() { return app->showsText(Texts::POPUP_LOTTERY_DESC); }

    void playCard() {
        app->tap(field(0));
        // The field uncovers between 800 and 1100 ms after the tap, so this wait ends with the
        // prize on show.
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

    Scope listener;
    int told = 0;
    // One counter serves both fields, so a 0 means that neither change has been told yet.
    for (const Data::Field field : {Data::Field(&Data::lotteries), Data::Field(&Data::residence)})
        listener.addListener(player().data(), changed(field), [&] { ++told; });
    const double spent = data().expances;
    app->tap(field(1));
    // The second tap falls on the two refills while the first field is still uncovering. Refills
    // that stay at 2 show that it won nothing.
    app->tap(field(0));
    app->advance(800);
    // The record holds the whole card at once; only the telling waits for the field to uncover.
    EXPECT_EQ(data().lotteries, 3);
    EXPECT_EQ(data().residence, 1);
    EXPECT_GT(data().expances, spent);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(showsFreshCard());
    EXPECT_FALSE(app->showsText(Texts::BUTTON_TRY_AGAIN));

    app->advance(300);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(app->showsText("You won a new residence."));

    app->tap(field(1));
    app->advance(2000);
    EXPECT_EQ(data().residence, 1);
    EXPECT_EQ(data().refills, 2);
    EXPECT_EQ(data().credits, 1250);
    EXPECT_EQ(app->audio.timesPlayed("victory"), 1);
    // A card paid with a ticket leaves no Premium_item event, since no gems were spent.
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(LotteryPopupTest, ClosingCostsNothingBeforeTheChoiceAndStillPaysAfterIt) {
    start(veteran({{"lotteries", 0}, {"credits", 100}}));
    openCard();
    closeCard();
    EXPECT_EQ(data().credits, 100);

    // Opening again scripts the same prizes, so the top field hides two refills: 2 + 2 makes 4,
    // and 100 - 80 leaves 20 gems.
    openCard();
    app->tap(field(0));
    closeCard();
    app->advance(100);
    EXPECT_EQ(data().credits, 20);
    EXPECT_EQ(data().refills, 4);
    EXPECT_EQ(app->audio.timesPlayed("victory"), 1);
    EXPECT_THAT(takeEvents(), ElementsAre(R"(Premium_item {"cost":80,"item":"lottery"})"));
}

// A close or a kill in the second before the field uncovers keeps the whole card or none of it.
TEST_F(LotteryPopupTest, AGameEndedWhileTheCardUncoversKeepsThePaymentWithThePrize) {
    struct Case {
        bool byTicket;
        double after;
        bool kill;
    };
    for (const auto& [byTicket, after, kill] :
         {Case{true, 10, false}, Case{true, 500, false}, Case{true, 900, false}, Case{true, 100, true},
          Case{true, 900, true}, Case{false, 10, false}, Case{false, 900, false}, Case{false, 100, true},
          Case{false, 900, true}}) {
        const std::string at = std::string(byTicket ? "a ticket, " : "gems, ") +
                               (kill ? "killed " : "closed ") + std::to_string(static_cast<int>(after)) +
                               " ms after the choice";
        start(veteran({{"lotteries", byTicket ? 1 : 0}}));
        const int tickets = data().lotteries;
        const int gems = data().credits;
        const double spent = data().expances;
        openCard();
        // The middle field hides the first residence.
        app->tap(field(1));
        app->advance(after);
        if (kill)
            killAndReopenAfter(5);
        else
            reopenAfter(5);
        app->advance(2000);

        // Payment is read from the record instead of being assumed, because a kill may rightly
        // lose the card. The checks below then demand a prize exactly when something was paid.
        const bool paid = data().lotteries != tickets || data().credits != gems;
        EXPECT_EQ(data().lotteries, tickets - (paid && byTicket ? 1 : 0)) << at;
        EXPECT_EQ(data().credits, gems - (paid && !byTicket ? 80 : 0)) << at;
        EXPECT_EQ(data().residence, paid ? 1 : 0) << at;
        EXPECT_EQ(data().expances > spent, paid) << at;
        EXPECT_TRUE(paid || kill) << at << ": a close keeps what has been chosen";
    }
}

// The script that gives a veteran refills, a residence and an investment gives a beginner $50
// under all three fields. The tolerance of 1 on 10 + 50 leaves room for cash that accrues
// meanwhile.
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

// Two tickets pay for the first two cards. The third would need 80 gems and there are 50, so the
// button leads to the gem shop instead.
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
    // One answer for each of the two purchases. Together they bring 50 + 2 * 200 = 450 gems, and
    // the new card has not taken its 80 yet, as no field was chosen.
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
    // The popup is shown directly, not through the icon, so that a card is open with 79 gems, one
    // short of the price.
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
    // Offering the card is enough to clear the notice; no field has to be chosen.
    LotteryPopup::offerCard();
    EXPECT_EQ(noticed(), 0);
}

TEST_F(LotteryPopupTest, OnALowCanvasTheCardStaysPutUnderTheFinger) {
    startWith({.record = veteran(), .machine = {.size = {480, 640}}});
    openCard();
    const Point middle = app->whereIs(field(2));
    // The finger travels 60 pixels upwards across the bottom field. The card must not scroll with
    // it, and the stroke must still count as the choice.
    app->drag(middle + Point{0, 30}, middle - Point{0, 30});
    app->advance(1100);
    EXPECT_EQ(app->whereIs(field(2)).y, middle.y);
    EXPECT_TRUE(app->showsText(Texts::BUTTON_TRY_AGAIN));
}

} // namespace
} // namespace brisfolk
