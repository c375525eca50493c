#pragma once

#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtTextField.h"
#include "core/view/ui/components/KnobSlider.h"

namespace brisfolk {

enum class TransactionType { BUY, SELL };

/// Lies over a share's row and lets the player choose how many shares to trade, as a part of the most that
/// they can.
class PurchaseSlider : public KnobSlider {
public:
    /// `proceedBtn` is the row's, and is disabled while there is nothing to trade.
    PurchaseSlider(int id, TransactionType transactionType, ExtButton& proceedBtn, double rowHeight);

    void onPriceChanged() { recompute(); }
    /// Trades the amount shown. If the cash no longer covers it, refuses, shows what it does cover and
    /// answers false.
    bool proceed();

private:
    void onKnobMoved() override { recompute(); }
    void recompute();
    double maximum() const;
    bool buying() const { return transactionType == TransactionType::BUY; }

    int id;
    TransactionType transactionType;
    ExtButton& proceedBtn;
    ExtTextField* label;
    double price = 0;
    double fixedAmount = 0;
};

} // namespace brisfolk
