#pragma once

#include "core/managers/Shop.h"
#include "core/view/screens/Block.h"
#include "core/view/ui/components/PrestigeCounter.h"

namespace brisfolk {

/// The tile of one piece of clothing. The levels of a slot are bought in order, and any that is owned can be
/// put on again.
class ShopItemBlock : public Block {
public:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 180;

    ShopItemBlock(ClothingSlot type, int level, Sprite& container);

private:
    void onProceedBtn() override;
    void arrange();
    void update();

    ClothingSlot type;
    int level;
    ShopItem item;
    PrestigeCounter* prestigeCounter = nullptr;
};

} // namespace brisfolk
