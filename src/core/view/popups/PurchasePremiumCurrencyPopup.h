#pragma once

#include "core/view/popups/Popup.h"

namespace brisfolk {

// TODO: build this view.
class PurchasePremiumCurrencyPopup : public Popup {
public:
    explicit PurchasePremiumCurrencyPopup(std::string_view) {}
};

} // namespace brisfolk
