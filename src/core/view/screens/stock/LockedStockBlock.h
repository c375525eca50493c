#pragma once

#include "core/view/screens/Block.h"

namespace brisfolk {

/// A share that cannot be traded yet. Shares are unlocked in order, so only the next one's button is enabled.
class LockedStockBlock : public Block {
public:
    LockedStockBlock(int id, Sprite& container);

private:
    void onProceedBtn() override;
};

} // namespace brisfolk
