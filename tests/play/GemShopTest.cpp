/*
 * Buys gems from a scripted store that answers when a test dispatches its events. The usual path
 * is to start with no gems, open the shop, tap a row, and then play the store's answer: sold,
 * failed, deferred or already owned. Between tap and answer the game is locked, and the tests
 * check when that lock ends, what is credited, and which purchase events are reported. The
 * purchase has to survive a closed popup and a killed game.
 */
#include "PurchaseTest.h"

#include "core/view/popups/PurchasePremiumCurrencyPopup.h"

namespace brisfolk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Store = BillingService;

class GemShopTest : public PurchaseTest {
protected:
    Popup& openShop() {
        // The word header comes back as the context of the reported purchase. The reference is
        // good as long as the popup is there.
        auto& popup = shell().showPopup<PurchasePremiumCurrencyPopup>("header");
        app->settle();
        return popup;
    }

    Popup& startBuying(std::size_t row) {
        // Begins with zero credits, so that the balance afterwards equals what was bought. Rows
        // count from zero with the largest pack first: 0 is gems10000 and 5 is gems200.
        startWithStore(Saves::settled({{"credits", 0}}));
        Popup& popup = openShop();
        tapBuy(row);
        return popup;
    }

    /// Tries the close button, which a lock keeps out of reach.
    bool closesByTap() {
        // The tap is real, so a shop that is not locked is closed afterwards.
        app->tapImage("close_button");
        app->settle();
        return !showsGemShop();
    }

    void hold(const std::string& product) {
        // The listing makes the game consume the unit, and the success that follows credits it, so
        // the two events need this order.
        app->store->dispatchEvent(Store::HELD_LISTED,
                                  {.purchases = {{"held", product, Purchase::State::PURCHASED}}});
        app->store->dispatchEvent(Store::CONSUME_SUCCEEDED);
    }
};

TEST_F(GemShopTest, ShowsItsOwnPricesUntilTheStoreHasToldIts) {
    start(Saves::settled());
    openShop();
    // The prices arrive while the shop is open, and it goes on showing its own in USD.
    app->store->dispatchEvent(Store::SETUP_SUCCEEDED);
    app->store->dispatchEvent(Store::PRODUCTS_LOADED, {{"gems10000", 4.99, "EUR"}});
    for (const char* text :
         {"10`000", "+5`000 FREE!", "+200 FREE!", "99.99 USD", "1 USD", "SAVE 50 USD", "SAVE 2 USD"})
        EXPECT_TRUE(app->showsText(text)) << text;
    // Clears the calls made during setup, so that the purchase stands alone in the next check.
    app->store->takeCalls();
    tapBuy(0);
    EXPECT_EQ(app->store->takeCalls(), Calls{"buy gems10000"});
    app->store->sell("gems10000");

    openShop();
    // The shop opened next shows the store's prices. The store listed a single product, at 4.99
    // EUR.
    for (const char* text : {"4.99 EUR", "SAVE 2 EUR", "999 ???"})
        EXPECT_TRUE(app->showsText(text)) << text;
}

TEST_F(GemShopTest, APurchaseLocksTheGameAndCreditsThePackWithItsBonusOnce) {
    startBuying(2);
    // A second purchase during the lock must not reach the store.
    tapBuy(3);
    EXPECT_FALSE(closesByTap());
    EXPECT_EQ(app->store->takeCalls(), Calls{"buy gems2000"});

    app->store->sell("gems2000");
    // The pack of 2000 brings a bonus of 200. It is checked in the saved record before anything
    // settles, so a kill right after the sale would lose nothing.
    EXPECT_EQ(app->savedRecord()["credits"], 2200);
    app->settle();
    EXPECT_FALSE(showsGemShop());
    EXPECT_EQ(data().credits, 2200);
    EXPECT_THAT(takeEvents(),
                ElementsAre(R"(IAP {"amount":2200,"context":"header","cost":4.99,"currency":"EUR"})"));
}

TEST_F(GemShopTest, AFailureUnlocksTheShopAndIsExplainedIfThereIsAnythingToSay) {
    struct Case {
        std::string message;
        std::function<void(ScriptedStore&)> answer;
    };
    // An empty message stands for a failure that passes without a word: a cancellation, a unit
    // reported as owned but missing from the held list, or a consumption that fails.
    const Case cases[] = {
        {"",
         [](ScriptedStore& store) {
             store.dispatchEvent(Store::PURCHASE_FAILED, {"1", "Cancelled"});
         }},
        {"purchase:failed (6): Declined",
         [](ScriptedStore& store) {
             store.dispatchEvent(Store::PURCHASE_FAILED, {"6", "Declined"});
         }},
        {"",
         [](ScriptedStore& store) {
             store.dispatchEvent(Store::PURCHASE_FAILED, {"7", "Already owned"});
             store.dispatchEvent(Store::HELD_LISTED, {});
         }},
        {"",
         [](ScriptedStore& store) {
             store.dispatchEvent(Store::PURCHASES_UPDATED,
                                 {.purchases = {{"a", "gems200", Purchase::State::PURCHASED}}});
             store.dispatchEvent(Store::CONSUME_FAILED, {"6", "Offline"});
         }},
    };
    for (const auto& [message, answer] : cases) {
        startBuying(5);
        answer(*app->store);
        app->settle();
        ASSERT_EQ(app->showsText(Texts::POPUP_TITLE_DISAPOINTED), !message.empty());
        // The explanation has to be dismissed before the shop's own close button can be tried.
        if (!message.empty()) {
            EXPECT_TRUE(app->showsText(message));
            app->tapText(Texts::BUTTON_OK);
            app->settle();
        }
        EXPECT_TRUE(showsGemShop());
        EXPECT_TRUE(closesByTap());
        EXPECT_EQ(data().credits, 0);
        EXPECT_THAT(takeEvents(), IsEmpty());
    }
}

TEST_F(GemShopTest, SaysSoWhenTheStoreIsMissingNotReadyOrRefusesAtOnce) {
    const auto expectApology = [this](const std::string& text) {
        openShop();
        tapBuy(5);
        app->settle();
        EXPECT_TRUE(app->showsText(text));
        app->tapText("OK");
        app->settle();
        EXPECT_TRUE(closesByTap());
    };
    // Without services, and with a store that is not ready yet, the player reads the same text.
    // The round with services comes last because the steps after the loop go on in its game.
    for (const bool services : {false, true}) {
        startWith({.record = Saves::settled(), .services = services});
        expectApology("Purchases temporary unavailable. Try again later");
    }
    app->store->becomeReady();
    app->store->refuses = true;
    expectApology("Can't make purchase");
}

TEST_F(GemShopTest, AUnitThatIsAlreadyOwnedIsCollectedInstead) {
    startBuying(4);
    // The answer that the unit is owned leads to the held purchases, and this time the list
    // contains it.
    app->store->dispatchEvent(Store::PURCHASE_FAILED, {"7", "Already owned"});
    hold("gems500");
    app->settle();
    EXPECT_EQ(data().credits, 500);
    EXPECT_FALSE(showsGemShop());
}

TEST_F(GemShopTest, ADeferredPurchaseLetsGoAfterThirtySecondsAndIsCreditedWhenItCompletes) {
    startBuying(5);
    app->store->dispatchEvent(Store::PURCHASES_UPDATED,
                              {.purchases = {{"a", "gems200", Purchase::State::DEFERRED}}});
    // The lock still holds after 28 seconds and is gone shortly afterwards, although the purchase
    // is still deferred.
    app->fastForward(28'000, 1000);
    EXPECT_FALSE(closesByTap());
    app->advance(1500);
    EXPECT_TRUE(closesByTap());

    // The shop is closed by now, yet the late sale is credited and reported.
    app->store->sell("gems200");
    EXPECT_EQ(data().credits, 200);
    EXPECT_THAT(takeEvents(), ElementsAre(::testing::StartsWith(R"(IAP {"amount":200)")));
}

TEST_F(GemShopTest, TheLockEndsWithTheAnswerAlsoWhenThePopupHasGone) {
    // Closes the popup from code, past the lock that stops the close button.
    startBuying(5).close();
    app->settle();
    app->store->sell("gems200");
    app->tapImage("work_button");
    EXPECT_EQ(data().credits, 200);
    // The tap on the work button counted, which shows that the lock has ended with the sale.
    EXPECT_EQ(data().xp, 1001);
}

TEST_F(GemShopTest, APurchaseCutShortByAKillIsCollectedAtTheNextStart) {
    startBuying(3);
    killAndReopenAfter(60);
    app->store->becomeReady();
    hold("gems1000");
    EXPECT_EQ(data().credits, 1000);

    // The second start finds nothing held and still has 1000, so the gems were saved and are not
    // credited again.
    killAndReopenAfter(60);
    app->store->becomeReady();
    app->store->dispatchEvent(Store::HELD_LISTED, {});
    EXPECT_EQ(data().credits, 1000);
}

} // namespace
} // namespace brisfolk
