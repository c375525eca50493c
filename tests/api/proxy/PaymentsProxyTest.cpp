/*
 * Follows PaymentsProxy from a purchase to gems on the disk, with ScriptedStore as the billing
 * service. A bought or held unit is finished and then consumed, and its gems pass through
 * GemLedger to the sink set in launch(). The listener turns each callback into one string in
 * reports. The tests dispatch the store's events by hand, also in awkward orders and with restarts
 * between the steps.
 */
#include "api/proxy/PaymentsProxy.h"

#include "api/proxy/GemLedger.h"
#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedServices.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

using enum Purchase::State;
using Store = BillingService;

const Purchase SMALL{"a", "gems200", PURCHASED};
const Purchase MEDIUM{"b", "gems500", PURCHASED};

class PaymentsProxyTest : public RuntimeTest {
protected:
    PaymentsProxyTest() { launch(); }

    /// Starts the process anew on what has reached the disk.
    void launch() {
        // The assignment destroys the old proxy before the storage and the store are replaced
        // under it.
        payments = std::make_unique<PaymentsProxy>();
        installDevice<Storage, MemoryStorage>(disk);
        store = &installDevice<BillingService, ScriptedStore>();
        GemLedger::setSink([this](int gems) {
            // The sum starts from the disk, so a credit not yet committed when the next one comes
            // would be missing from the total.
            if (hasLife)
                device<Storage>().edit("life", "gems") = savedGems() + gems;
            // False says that nobody took the gems, and the ledger keeps them for a later
            // delivery.
            return hasLife;
        });
        payments->init();
        store->becomeReady();
        store->takeCalls();
    }

    int savedGems() const {
        const Json gems = disk->read("life", "gems");
        return gems.is_null() ? 0 : gems.get<int>();
    }

    PaymentsProxy::Callback listener() {
        return [this](bool success, int gems, const std::string& error) {
            // The error follows the number without a space, as in "false 0Can't make purchase".
            reports.push_back((success ? "true " : "false ") + std::to_string(gems) + error);
        };
    }

    Calls takeReports() { return std::exchange(reports, {}); }
    void update(std::vector<Purchase> list) { store->dispatchEvent(Store::PURCHASES_UPDATED, {list, "why"}); }
    void hold(std::vector<Purchase> list) { store->dispatchEvent(Store::HELD_LISTED, {list, ""}); }
    void consumed() { store->dispatchEvent(Store::CONSUME_SUCCEEDED); }

    std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>();
    std::unique_ptr<PaymentsProxy> payments;
    ScriptedStore* store = nullptr;
    bool hasLife = true;
    Calls reports;
};

TEST_F(PaymentsProxyTest, BecomesActiveThenReadyAndKnowsThePrices) {
    PaymentsProxy fresh;
    int readyEvents = 0;
    fresh.addListener(fresh, PaymentsProxy::READY, [&] { ++readyEvents; });
    fresh.init();
    // A failed set-up is not final: the success after it still makes the proxy active.
    store->dispatchEvent(Store::SETUP_FAILED, {});
    EXPECT_FALSE(fresh.active);
    store->dispatchEvent(Store::SETUP_SUCCEEDED);
    store->dispatchEvent(Store::PRODUCTS_FAILED, {});
    EXPECT_TRUE(fresh.active);
    EXPECT_FALSE(fresh.ready);

    store->dispatchEvent(Store::PRODUCTS_LOADED, {{"gems500", 4.99, "PLN"}});
    EXPECT_TRUE(fresh.ready);
    EXPECT_EQ(readyEvents, 1);
    EXPECT_EQ(fresh.getProductPrice("gems500"), 4.99);
    EXPECT_EQ(fresh.getProductCurrency("gems500"), "PLN");
    EXPECT_EQ(fresh.getProductPrice("gems200"), 999);
    EXPECT_EQ(fresh.getProductCurrency("gems200"), "???");
}

TEST_F(PaymentsProxyTest, EachProductBringsItsGemsToTheDiskAtOnce) {
    // The gems do not simply follow the number in the id: gems2000 brings 2200. The unknown hat is
    // reported as a success with 0 gems.
    const std::pair<const char*, int> packs[] = {{"gems200", 200},   {"gems500", 500},   {"gems1000", 1000},
                                                 {"gems2000", 2200}, {"gems5000", 6000}, {"gems10000", 15000},
                                                 {"hat", 0}};
    int total = 0;
    for (const auto& [id, gems] : packs) {
        payments->purchase(id, listener());
        store->sell(id);
        EXPECT_EQ(takeReports(), Calls{"true " + std::to_string(gems)});
        EXPECT_EQ(savedGems(), total += gems);
    }
}

TEST_F(PaymentsProxyTest, HeldUnitsAreConsumedInTurnAndReportedTogether) {
    payments->purchase("gems200", listener());
    // Code 7 does not fail the purchase but makes the proxy ask for the held units.
    store->dispatchEvent(Store::PURCHASE_FAILED, {"7", "owned"});
    hold({SMALL, {"c", "gems1000", PURCHASED}, MEDIUM});
    // All three units are finished up front, but only a is consumed; the next one waits for its
    // answer.
    EXPECT_EQ(store->takeCalls(),
              (Calls{"buy gems200", "listHeld", "finish a", "finish c", "finish b", "consume a"}));
    consumed();
    // This answers for c. The queue still goes on to b, so the report is 200 + 500, without the
    // 1000 of c.
    store->dispatchEvent(Store::CONSUME_FAILED, {});
    EXPECT_TRUE(reports.empty());
    consumed();
    EXPECT_EQ(takeReports(), Calls{"true 700"});

    // The unit whose consumption failed is not mistaken for one that was consumed unheard.
    payments->checkPurchases();
    hold({});
    EXPECT_EQ(savedGems(), 700);
}

TEST_F(PaymentsProxyTest, EveryFailureAnswersTheCaller) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] {
             store->dispatchEvent(Store::PURCHASE_FAILED, {"1", "no"});
         },
         "false 0"},
        {[&] {
             store->dispatchEvent(Store::PURCHASE_FAILED, {"3", "down"});
         },
         "false 0purchase:failed (3): down"},
        {[&] {
             update({{"a", "gems200", REFUNDED}});
         },
         "false 0purchases:updated: why"},
        {[&] { store->dispatchEvent(Store::HELD_FAILED, {}); }, "false 0"},
        {[&] {
             store->dispatchEvent(Store::PURCHASE_FAILED, {"7", ""});
             hold({});
         },
         "false 0"},
        {[&] {
             // lists and refuses stay switched for later cases, so these two cases have to come
             // last and in this order.
             store->lists = false;
             store->dispatchEvent(Store::PURCHASE_FAILED, {"7", ""});
         },
         "false 0"},
        {[&] {
             store->refuses = true;
             // This second purchase takes the place of the first, whose listener gets no report of
             // its own.
             payments->purchase("gems200", listener());
         },
         "false 0Can't make purchase"},
    };
    for (const auto& [fail, report] : cases) {
        payments->purchase("gems200", listener());
        fail();
        EXPECT_EQ(takeReports(), Calls{report});
    }
    EXPECT_EQ(savedGems(), 0);
}

TEST_F(PaymentsProxyTest, AMixedUpdateReportsTheFailureAndThenTheGems) {
    payments->purchase("gems200", listener());
    // One update calls the listener twice: the cancelled unit answers at once, the bought one
    // after its consumption.
    update({{"x", "gems500", CANCELLED}, SMALL});
    consumed();
    EXPECT_EQ(takeReports(), (Calls{"false 0purchases:updated: why", "true 200"}));
}

TEST_F(PaymentsProxyTest, AnUndecidedPurchaseFreesTheCallerAfterThirtySecondsAndStillPays) {
    payments->purchase("gems200", listener());
    update({{"a", "gems200", PURCHASING}});
    advance(20'000);
    // A second undecided update does not restart the wait: 20,000 + 9,999 ms leave 1 ms to go.
    update({{"a", "gems200", DEFERRED}});
    advance(9'999);
    EXPECT_TRUE(reports.empty());
    advance(1);
    EXPECT_EQ(takeReports(), Calls{"false 0"});

    payments->checkPurchases();
    // The caller has had its false, but the unit still brings its 200 gems once it is paid.
    update({SMALL});
    consumed();
    EXPECT_EQ(savedGems(), 200);

    payments->purchase("gems500", listener());
    update({{"b", "gems500", PURCHASING}});
    // The decision has to stop the timer, or the 60 seconds below would add a "false 0".
    update({MEDIUM});
    consumed();
    advance(60'000);
    EXPECT_EQ(takeReports(), Calls{"true 500"});
}

TEST_F(PaymentsProxyTest, AListThatArrivesDuringAConsumptionNeitherLosesNorDoublesAUnit) {
    update({SMALL});
    payments->checkPurchases(listener());
    // Unit a is still being consumed. Taking its absence for a finished consumption would credit
    // it here and again at consumed().
    hold({});
    // Only b joins the queue, as a is already in it; 200 + 500 make the 700 reported.
    hold({MEDIUM, SMALL});
    consumed();
    EXPECT_EQ(savedGems(), 200);
    consumed();
    EXPECT_EQ(std::ranges::count(store->takeCalls(), "consume a"), 1);
    EXPECT_EQ(takeReports(), Calls{"true 700"});
    EXPECT_EQ(savedGems(), 700);
}

TEST_F(PaymentsProxyTest, AKillAtAnyStepOfAConsumptionCreditsTheUnitExactlyOnce) {
    enum Step { ASKED, CONSUMED_UNHEARD, CREDITED };
    for (const Step killedAt : {ASKED, CONSUMED_UNHEARD, CREDITED}) {
        const int before = savedGems();
        update({SMALL});
        if (killedAt == CREDITED)
            consumed();

        // The first pass recovers the unit, and the second restarts once more to show that it is
        // not credited again. Only after a kill at ASKED does the store still hold it.
        for (const bool stillHeld : {killedAt == ASKED, false}) {
            launch();
            payments->checkPurchases();
            // At CONSUMED_UNHEARD the empty list is the evidence: a unit marked as being consumed
            // is held no more, so it is credited without an event.
            hold(stillHeld ? std::vector{SMALL} : std::vector<Purchase>{});
            if (stillHeld)
                consumed();
            EXPECT_EQ(savedGems(), before + 200) << killedAt;
        }
    }
}

TEST_F(PaymentsProxyTest, GemsWaitForALifeThatCanKeepThem) {
    hasLife = false;
    store->sell("gems200");
    store->sell("gems500");
    // The gems have to outlast this restart, during which there is still no life to take them.
    launch();
    hasLife = true;
    payments->checkPurchases();
    GemLedger::deliver();
    EXPECT_EQ(savedGems(), 700);
}

} // namespace
} // namespace brisfolk
