#pragma once

#include "core/managers/Shop.h"
#include "core/view/screens/Block.h"
#include "core/view/ui/components/ExtImage.h"
#include "core/view/ui/components/PrestigeCounter.h"

namespace brisfolk {

/// One kind of luxury. It offers the level after the one that is owned, and goes on showing the last when
/// all are.
class LuxuryBlock : public Block {
public:
    LuxuryBlock(LuxuryKind type, Sprite& container);

private:
    void onProceedBtn() override;
    void arrange();
    void addPicture();
    void swapPicture();
    void showOffer();
    void onLuxury();

    int ownedLevel() const;
    int offeredLevel() const;
    ShopItem offer() const { return Shop::getLuxury(type, offeredLevel() - 1); }
    bool ownsAll() const { return level == Shop::LUXURY_MAX_LEVEL; }
    double shareOwned() const { return static_cast<double>(level) / Shop::LUXURY_MAX_LEVEL; }

    LuxuryKind type;
    /// The owned level, as shown.
    int level;
    ExtImage* picture = nullptr;
    PrestigeCounter* prestigeCounter = nullptr;
};

} // namespace brisfolk
