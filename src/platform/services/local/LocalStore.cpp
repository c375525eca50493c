/*
 * Sells from a fixed catalogue and records each bought unit in storage as a token under its
 * product's id. buy asks the player, sell stores the token and announces the purchase, and consume
 * erases the token, after which the product can be bought again. Results go out through replies on
 * a later turn, so a caller finishes its own work before a listener runs.
 */
#include "platform/services/local/LocalStore.h"

#include "platform/runtime/Device.h"
#include "platform/services/local/StandInScreens.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace brisfolk {
namespace {

constexpr std::array<StoreOffer, 6> CATALOGUE{{
    {"gems200", "200 gems", 1, "USD", "gp1"},
    {"gems500", "500 gems", 4.99, "USD", "gp2"},
    {"gems1000", "1000 gems", 9.99, "USD", "gp3"},
    {"gems2000", "2200 gems", 19.99, "USD", "gp4"},
    {"gems5000", "6000 gems", 49.99, "USD", "gp5"},
    {"gems10000", "15000 gems", 99.99, "USD", "gp6"},
}};

/// The token of each held unit, under the id of its product, and the count of all sales.
constexpr std::string_view OBJECT = "localStore";
constexpr std::string_view SALES = "sales";

const StoreOffer* findOffer(std::string_view id) {
    const auto offer = std::ranges::find(CATALOGUE, id, &StoreOffer::id);
    return offer == CATALOGUE.end() ? nullptr : &*offer;
}

std::optional<Purchase> heldUnit(std::string_view productId) {
    const Json* token = device<Storage>().get(OBJECT, productId);
    // The sales count shares this object but is a number, so it does not pass for a unit.
    if (!token || !token->is_string())
        return std::nullopt;
    return Purchase{token->get<std::string>(), std::string(productId), Purchase::State::PURCHASED};
}

std::string nextToken() {
    Json& sales = device<Storage>().edit(OBJECT, SALES);
    // An absent count starts as null, so the first token is unit1 and the next unit2. Consuming a
    // unit leaves the count alone, so tokens do not repeat.
    sales = sales.is_number_integer() ? sales.get<std::uint64_t>() + 1 : 1;
    return "unit" + sales.dump();
}

} // namespace

void LocalStore::requestProducts(const std::vector<std::string>& ids) {
    std::vector<Product> products;
    // Ids outside the catalogue are left out of the answer, which may therefore be empty.
    for (const std::string& id : ids)
        if (const StoreOffer* offer = findOffer(id))
            products.push_back({id, offer->price, std::string(offer->currencyCode)});
    replies.send(PRODUCTS_LOADED, products);
}

bool LocalStore::buy(const std::string& productId) {
    const StoreOffer* offer = findOffer(productId);
    // False means that no event will follow; after true the outcome arrives as an event.
    if (!offer)
        return false;
    if (heldUnit(productId)) {
        replies.send(PURCHASE_FAILED, {std::string(BillingError::ALREADY_OWNED), "Item already owned"});
        return true;
    }
    device<StandInScreens>().askToBuy(*offer, replies.guard([this, productId](bool bought) {
        if (bought)
            sell(productId);
        else
            replies.send(PURCHASE_FAILED, {std::string(BillingError::USER_CANCELLED), "Cancelled"});
    }));
    return true;
}

void LocalStore::listHeld() {
    PurchaseList held;
    for (const StoreOffer& offer : CATALOGUE)
        if (const auto unit = heldUnit(offer.id))
            held.purchases.push_back(*unit);
    replies.send(HELD_LISTED, held);
}

void LocalStore::consume(const Purchase& purchase) {
    // The token must match too: a purchase holding unit1 cannot use up unit2, bought later.
    if (const auto unit = heldUnit(purchase.productId); !unit || unit->token != purchase.token) {
        replies.send(CONSUME_FAILED, {.message = "Item not owned"});
        return;
    }
    device<Storage>().erase(OBJECT, purchase.productId);
    replies.send(CONSUME_SUCCEEDED);
}

void LocalStore::sell(const std::string& productId) {
    device<Storage>().edit(OBJECT, productId) = nextToken();
    // Commits the token and the raised count before any listener can react to the sale.
    device<Storage>().flush();
    replies.send(PURCHASES_UPDATED, {.purchases = {*heldUnit(productId)}});
}

} // namespace brisfolk
