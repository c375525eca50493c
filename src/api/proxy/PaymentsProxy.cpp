/*
 * Drives a purchase from the store's events to the caller's callback. Delivered units join a
 * queue, and the store consumes them one at a time, with `GemLedger` noting each before and after.
 * The gems of consumed units add up in `credits`, and one report tells the caller the sum when the
 * queue is empty. Products are requested once the store is set up, and a check of held units also
 * settles what an earlier run left open.
 */
#include "api/proxy/PaymentsProxy.h"

#include "BuildSettings.h"
#include "api/Console.h"
#include "api/proxy/GemLedger.h"
#include "platform/runtime/Device.h"

#include <algorithm>
#include <array>

namespace brisfolk {
namespace {

struct Pack {
    std::string_view productId;
    int gems;
};

// The amounts must be read from here and not from the ids: `gems2000` brings 2200 gems. The ids
// also form the request for products.
constexpr std::array<Pack, 6> PRODUCT_IDs{{
    {"gems200", 200},
    {"gems500", 500},
    {"gems1000", 1000},
    {"gems2000", 2200},
    {"gems5000", 6000},
    {"gems10000", 15000},
}};

constexpr double PATIENCE = 30'000;

// An unknown product counts as 0 gems; its unit is still consumed.
int gemsOf(std::string_view productId) {
    const auto pack = std::ranges::find(PRODUCT_IDs, productId, &Pack::productId);
    return pack == PRODUCT_IDs.end() ? 0 : pack->gems;
}

// Serves events without a payload, for which `data...` expands to nothing.
std::string describe() {
    return "";
}

std::string describe(const BillingError& error) {
    return " (" + error.code + "): " + error.message;
}

std::string describe(const std::vector<Product>& products) {
    std::string text;
    for (const Product& product : products)
        text += " " + product.id;
    return text;
}

std::string describe(const PurchaseList& list) {
    std::string text;
    for (const Purchase& purchase : list.purchases)
        text += " " + purchase.productId;
    return text + " " + list.message;
}

// Adds one logging listener for each event type. The payload's type picks the `describe` overload,
// so a new kind of payload needs an overload of its own.
template <class... Payloads>
void traceEvents(Scope& listener, BillingService& store, EventType<Payloads>... types) {
    const auto traceOne = [&]<class Payload>(EventType<Payload> type) {
        const auto write = [type](const auto&... data) {
            Console::log("PaymentsProxy", std::string(type.name) + describe(data...));
        };
        // An event without a payload needs a listener without a parameter, since a reference to
        // void can't be formed.
        if constexpr (std::is_void_v<Payload>)
            listener.addListener(store, type, write);
        else
            listener.addListener(store, type, [write](const Payload& data) { write(data); });
    };
    (traceOne(types), ...);
}

} // namespace

void PaymentsProxy::init() {
    store = optionalDevice<BillingService>();
    if (!store)
        return;
    using Store = BillingService;
    traceEvents(*this, *store, Store::SETUP_SUCCEEDED, Store::SETUP_FAILED, Store::PRODUCTS_LOADED,
                Store::PRODUCTS_FAILED, Store::PURCHASES_UPDATED, Store::PURCHASE_FAILED, Store::HELD_LISTED,
                Store::HELD_FAILED, Store::CONSUME_SUCCEEDED, Store::CONSUME_FAILED);
    addListener(*store, Store::SETUP_SUCCEEDED, &PaymentsProxy::onSetUp);
    addListener(*store, Store::PRODUCTS_LOADED, &PaymentsProxy::onProductsLoaded);
    addListener(*store, Store::PURCHASES_UPDATED, &PaymentsProxy::onPurchasesUpdated);
    addListener(*store, Store::PURCHASE_FAILED, &PaymentsProxy::onPurchaseFailed);
    addListener(*store, Store::HELD_LISTED, &PaymentsProxy::onHeldListed);
    addListener(*store, Store::HELD_FAILED, [this] { reportFailure(); });
    addListener(*store, Store::CONSUME_SUCCEEDED, [this] { onConsumed(true); });
    addListener(*store, Store::CONSUME_FAILED, [this] { onConsumed(false); });
    // Comes after all the listeners are added, so that even an immediate answer is heard.
    store->setUp(BuildSettings::BILLING_KEY);
}

void PaymentsProxy::purchase(const std::string& id, Callback callback) {
    // The callback is in place before the store is asked, so a refusal already reaches the new
    // caller.
    begin(std::move(callback));
    if (!store || !store->buy(id))
        reportFailure("Can't make purchase");
}

void PaymentsProxy::checkPurchases(Callback callback) {
    begin(std::move(callback));
    // Gems that the sink refused earlier are offered again even when the store can't be asked.
    // They don't count in `credits`.
    GemLedger::deliver();
    if (store && store->canListHeld()) {
        store->listHeld();
        return;
    }
    Console::log("PaymentsProxy", "can not check pending purchases");
    reportFailure();
}

double PaymentsProxy::getProductPrice(std::string_view id) const {
    const Product* product = getProductInfo(id);
    return product ? product->price : 999;
}

std::string PaymentsProxy::getProductCurrency(std::string_view id) const {
    const Product* product = getProductInfo(id);
    return product ? product->currencyCode : "???";
}

const Product* PaymentsProxy::getProductInfo(std::string_view id) const {
    const auto product = std::ranges::find(products, id, &Product::id);
    return product == products.end() ? nullptr : &*product;
}

void PaymentsProxy::onSetUp() {
    active = true;
    std::vector<std::string> ids;
    ids.reserve(std::size(PRODUCT_IDs));
    for (const Pack& pack : PRODUCT_IDs)
        ids.emplace_back(pack.productId);
    store->requestProducts(ids);
}

// Pointers from `getProductInfo` must not be kept across this call, which replaces the products.
// They are in place before `READY` goes out, so its listeners can read prices.
void PaymentsProxy::onProductsLoaded(const std::vector<Product>& loaded) {
    ready = true;
    products = loaded;
    dispatchEvent(READY);
}

void PaymentsProxy::onPurchasesUpdated(const PurchaseList& list) {
    takeIn(list, BillingService::PURCHASES_UPDATED.name);
}

void PaymentsProxy::onHeldListed(const PurchaseList& list) {
    // A unit that an earlier run handed in, and that the store no longer holds, was consumed unheard.
    for (const std::string& token : GemLedger::openTokens())
        if (!isQueued(token) && std::ranges::count(list.purchases, token, &Purchase::token) == 0)
            credits += GemLedger::settle(token);

    // Here the report has been made or is still to come, and it will include the credits settled
    // above. Otherwise an open unit of 500 gems with an empty list is reported now as a success
    // with 500.
    if (takeIn(list, BillingService::HELD_LISTED.name) || !purchases.empty())
        return;
    if (credits > 0)
        reportCredits();
    else
        reportFailure();
}

// A unit that is already owned is collected through the held list, and the same callback hears the
// result. It is passed by value, so `begin` can safely store it again. A cancelled purchase ends
// with an empty error.
void PaymentsProxy::onPurchaseFailed(const BillingError& error) {
    if (error.code == BillingError::ALREADY_OWNED)
        checkPurchases(transactionCallback);
    else if (error.code == BillingError::USER_CANCELLED)
        reportFailure();
    else
        reportFailure(std::string(BillingService::PURCHASE_FAILED.name) + describe(error));
}

// The event names no unit; it belongs to the first in the queue, because only one is consumed at a
// time. With units of 200 and 500 gems waiting, the first success starts the second consumption,
// and the second success leads to one report of 700.
void PaymentsProxy::onConsumed(bool succeeded) {
    if (!purchases.empty()) {
        // Copied, because `pop_front` destroys the purchase that holds it.
        const std::string token = purchases.front().token;
        purchases.pop_front();
        if (succeeded)
            credits += GemLedger::settle(token);
        else
            GemLedger::drop(token);
    }
    if (purchases.empty())
        reportCredits();
    else
        consumeFirst();
}

void PaymentsProxy::begin(Callback callback) {
    // Otherwise the wait of the previous transaction could end as a failure of the new one.
    patience.stop();
    transactionCallback = std::move(callback);
}

/// Answers whether anything in the list has called the caller back, or will.
bool PaymentsProxy::takeIn(const PurchaseList& list, std::string_view eventName) {
    // The list joins the queue instead of replacing it, or the end of a running consumption would be booked
    // to another unit.
    const bool wasConsuming = !purchases.empty();
    bool answered = false;
    for (const Purchase& purchase : list.purchases) {
        switch (purchase.state) {
        // Skips the line that sets `answered`, so a list of only unknown states counts as no
        // answer.
        case Purchase::State::UNKNOWN: continue;
        case Purchase::State::PURCHASING:
        case Purchase::State::DEFERRED:
            // Several undecided purchases share one wait, which a later one doesn't prolong.
            if (!patience.running())
                patience.once(PATIENCE, [this] { reportFailure(); });
            break;
        case Purchase::State::PURCHASED:
            // The store may list a unit again while it is still queued; a second entry would
            // consume it twice.
            if (!isQueued(purchase.token))
                purchases.push_back(purchase);
            store->finish(purchase);
            break;
        default: store->finish(purchase); reportFailure(std::string(eventName) + ": " + list.message);
        }
        answered = true;
    }
    // If the queue was already in use, the end of the running consumption starts the next one.
    if (!wasConsuming && !purchases.empty())
        consumeFirst();
    return answered;
}

bool PaymentsProxy::isQueued(const std::string& token) const {
    return std::ranges::count(purchases, token, &Purchase::token) > 0;
}

// Needs a non-empty queue. The ledger's entry is on disk before the store is asked, so a kill
// between the two loses no gems.
void PaymentsProxy::consumeFirst() {
    const Purchase& unit = purchases.front();
    GemLedger::open(unit.token, gemsOf(unit.productId));
    store->consume(unit);
}

void PaymentsProxy::reportCredits() {
    // Zeroed before the callback runs, so no gems are reported twice.
    report(true, std::exchange(credits, 0), "");
}

void PaymentsProxy::reportFailure(const std::string& error) {
    report(false, 0, error);
}

void PaymentsProxy::report(bool success, int gems, const std::string& error) {
    patience.stop();
    // A copy, because the callback may begin the next transaction.
    if (const Callback callback = transactionCallback)
        callback(success, gems, error);
}

} // namespace brisfolk
