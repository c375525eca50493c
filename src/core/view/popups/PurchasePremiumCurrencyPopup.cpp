/*
 * Lists the gem packs and hands a tapped one to the store. The tap locks the shell, and the
 * store's answer unlocks it, whatever the outcome; a success with gems is then tracked and closes
 * the shop, a failure with a message is told to the player. The answer's callback holds its own
 * copies of what it needs, because the popup may be gone by then.
 */
#include "core/view/popups/PurchasePremiumCurrencyPopup.h"

#include "api/Console.h"
#include "api/Quibro.h"
#include "api/proxy/PaymentsProxy.h"
#include "core/data/Texts.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/Shell.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/popups/PricePoint.h"

namespace brisfolk {
namespace {

/// Null unless the store can sell right now.
PaymentsProxy* readyStore() {
    // A missing store and one that is not ready look the same to the callers.
    PaymentsProxy* payments = Quibro::payments();
    return payments && payments->ready ? payments : nullptr;
}

/// Top to bottom, at the store's prices if it has told them.
std::vector<GemPack> gemPacks() {
    // These prices show only while no store is ready. The amount also forms the product's name,
    // such as "gems500", so changing an amount asks the store for another product; changing the
    // extra gems does not.
    std::vector<GemPack> packs{
        {10'000, 5'000, 99.99, "gp6"}, {5'000, 1'000, 49.99, "gp5"}, {2'000, 200, 19.99, "gp4"},
        {1'000, 0, 9.99, "gp3"},       {500, 0, 4.99, "gp2"},        {200, 0, 1, "gp1"},
    };
    if (const PaymentsProxy* store = readyStore()) {
        for (GemPack& pack : packs) {
            pack.price = store->getProductPrice(pack.product());
            pack.currency = store->getProductCurrency(pack.product());
        }
    }
    return packs;
}

void apologise(const std::string& reason, const std::string& buttonLabel) {
    // No callback is passed: the button merely closes the message.
    shell().showPopup<GenericPopup>(Texts::POPUP_TITLE_DISAPOINTED, reason, buttonLabel);
}

// `gems` is the number the store reported, not the pack's own amount.
void trackPurchase(const PaymentsProxy& store, const std::string& product, int gems,
                   const std::string& caller) {
    analytics().track(Analytics::CATEGORY_IAP, {{"cost", store.getProductPrice(product)},
                                                {"currency", store.getProductCurrency(product)},
                                                {"amount", gems},
                                                {"context", caller}});
}

} // namespace

PurchasePremiumCurrencyPopup::PurchasePremiumCurrencyPopup(std::string_view caller) : caller(caller) {
    addCloseButton();
    addTitle(Texts::POPUP_TITLE_PURCHASE_GEMS);

    const std::vector<GemPack> packs = gemPacks();
    double y = 80;
    for (const GemPack& pack : packs) {
        // The last row is recognised by its address, so the loop must go by reference; a copied
        // pack would never match.
        auto& row = own<PricePoint>(pack, &pack == &packs.back(), container());
        row.setY(y);
        y += row.pitch();
        // The listener keeps only the product's name, since the packs end with the constructor.
        addListener(row.buyBtn(), Button::TRIGGERED,
                    [this, product = pack.product()] { onPurchaseBtn(product); });
    }
    centerContent();
}

void PurchasePremiumCurrencyPopup::onPurchaseBtn(const std::string& product) {
    // Asked again at each tap, as the store may have changed since the list was built.
    PaymentsProxy* store = readyStore();
    if (!store)
        return apologise("Purchases temporary unavailable. Try again later", "OK");

    // The answer may outlive the popup, so the lock goes by the store's name.
    shell().lock(store);
    store->purchase(product, [store, product, caller = caller, popup = Ref(*this)](bool success, int gems,
                                                                                   const std::string& error) {
        Console::log("Gem shop",
                     (success ? "success, " : "failure, ") + std::to_string(gems) + " gems " + error);
        shell().unlock(store);
        // A success without gems is neither tracked nor told, and leaves the shop open. A failure
        // without a message stays silent too, as does one whose popup is gone.
        if (success && gems > 0) {
            trackPurchase(*store, product, gems, caller);
            if (popup)
                popup->close();
        } else if (!success && !error.empty() && popup) {
            apologise(error, Texts::BUTTON_OK);
        }
    });
}

} // namespace brisfolk
