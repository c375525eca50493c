#pragma once

#include "core/view/screens/company/StaffBlock.h"

namespace brisfolk {

/// The row of one manager, whose button claims or starts the jobs of all the workers at once. What it offers
/// is settled when the row is made.
class ManagerBlock : public StaffBlock {
public:
    ManagerBlock(int slot, Sprite& container);

private:
    void onProceedBtn() override;

    bool claims;
};

} // namespace brisfolk
