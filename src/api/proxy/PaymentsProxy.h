#pragma once

#include "platform/runtime/Timer.h"
#include "platform/services/BillingService.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brisfolk {

/// Sells gems through the store's billing: loads the six products, buys one unit at a time and consumes every
/// unit that the store delivers.
///
/// The gems of a consumed unit go to the sink of `GemLedger`, whoever asked for them. The callback of a
/// transaction only hears the outcome and **credits nothing**. It is kept until the next transaction replaces
/// it and may be called more than once, so a view hands it over through `guard`.
class PaymentsProxy : public EventDispatcher, public Scope {
public:
    /// `error` is empty for a failure that needs no message.
    using Callback = std::function<void(bool success, int gems, const std::string& error)>;

    /// The products are loaded.
    static constexpr EventType<> READY{"ready"};

    /// Does nothing on a device without billing.
    void init();

    void purchase(const std::string& id, Callback callback);
    /// Collects what is paid for and not yet credited.
    void checkPurchases(Callback callback = {});

    /// 999, "???" and null for a product that is not loaded.
    double getProductPrice(std::string_view id) const;
    std::string getProductCurrency(std::string_view id) const;
    const Product* getProductInfo(std::string_view id) const;

    /// The billing service is set up.
    bool active = false;
    /// The products are loaded.
    bool ready = false;

private:
    void onSetUp();
    void onProductsLoaded(const std::vector<Product>& loaded);
    void onPurchasesUpdated(const PurchaseList& list);
    void onHeldListed(const PurchaseList& list);
    void onPurchaseFailed(const BillingError& error);
    void onConsumed(bool succeeded);

    void begin(Callback callback);
    bool takeIn(const PurchaseList& list, std::string_view eventName);
    bool isQueued(const std::string& token) const;
    void consumeFirst();
    void reportCredits();
    void reportFailure(const std::string& error = "");
    void report(bool success, int gems, const std::string& error);

    BillingService* store = nullptr;
    Callback transactionCallback;
    /// Gems consumed since the last report.
    int credits = 0;
    std::vector<Product> products;
    /// Waiting for consumption; the store is at work on the first.
    std::deque<Purchase> purchases;
    /// Ends the caller's wait for a purchase that the store leaves undecided.
    Timer patience{*this};
};

} // namespace brisfolk
