#pragma once

#include "core/data/Goods.h"
#include "core/data/Sex.h"

#include <string>

namespace brisfolk {

/// One level of a clothing slot or of a kind of luxury.
struct ShopItem {
    double price = 0;
    int prestige = 0;
    std::string name; ///< in the current language; clothes have none
};

/// The goods of the shopping centre and what the luxuries do for their owner. Rows count from 0, so the good
/// of level n is row n - 1.
class Shop {
public:
    static constexpr int CLOTHES_MAX_LEVEL = 8;
    static constexpr int LUXURY_MAX_LEVEL = 8;

    static constexpr int MULTICLICK_BONUS = 2;
    static constexpr int ENERGY_CAP_BONUS = 90;
    static constexpr double REGENERATION_SPEED_BONUS = 0.05;

    Shop() = delete;

    static ShopItem getItem(ClothingSlot slot, int row);
    static ShopItem getLuxury(LuxuryKind kind, int row);
    static std::string getDescription(LuxuryKind kind);

    /// The names of the pictures, by level (from 1).
    static std::string getItemTexture(Sex sex, ClothingSlot slot, int level);
    static std::string getLuxuryTexture(LuxuryKind kind, int level);

    static int getClickMultiplier(int vehicle) { return MULTICLICK_BONUS * vehicle; }
    static int getEnergyCapacityBonus(int residence) { return ENERGY_CAP_BONUS * residence; }
    /// Energy a second.
    static double getRegenerationBonus(int leisure) { return REGENERATION_SPEED_BONUS * leisure; }
};

} // namespace brisfolk
