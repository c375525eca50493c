#pragma once

#include "core/view/popups/Popup.h"

namespace brisfolk {

/// The gem shop. It starts a purchase, keeps the game locked until the store has answered, and tells the
/// player the outcome. It credits nothing: paid gems reach the record through `GemLedger`.
class PurchasePremiumCurrencyPopup : public Popup {
public:
    /// The tag tells analytics what the gems were wanted for.
    explicit PurchasePremiumCurrencyPopup(std::string_view caller);

private:
    void onPurchaseBtn(const std::string& product);

    std::string caller;
};

} // namespace brisfolk
