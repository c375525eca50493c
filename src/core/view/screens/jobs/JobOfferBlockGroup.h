#pragma once

#include "core/managers/career/Positions.h"
#include "core/view/screens/Block.h"

namespace brisfolk {

/// The row of one job: its pay, the chance of getting it, and the button that applies or asks for a raise.
class JobOfferBlockGroup : public Block {
public:
    JobOfferBlockGroup(JobOffer offer, Sprite& container);

    void update();
    /// The player lacks nothing that an application takes.
    bool isEnabled() const;

private:
    void onProceedBtn() override;
    /// Shows the chance, which pulses while a penalty lets it climb.
    void onXP();

    JobOffer offer;
};

} // namespace brisfolk
