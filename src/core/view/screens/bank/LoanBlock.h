#pragma once

#include "core/data/Loan.h"
#include "core/managers/Bank.h"
#include "core/view/screens/Block.h"

namespace brisfolk {

/// One of the bank's offers or, once it is taken, the running loan, which keeps the terms it was taken on.
/// Only one loan runs at a time.
class LoanBlock : public Block {
public:
    LoanBlock(int id, const LoanOffer& offer, Sprite& container);

    void setOffer(const LoanOffer& newOffer);

private:
    void onProceedBtn() override;
    void update();
    void take();
    void repay(const Loan& loan);

    std::optional<Loan> running() const;
    Loan offered() const { return {id, offer.value, offer.loss}; }

    int id;
    LoanOffer offer;
};

} // namespace brisfolk
