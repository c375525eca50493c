/*
 * Looks up the price, prestige, texts and picture names of the goods in constant tables and keeps
 * no state. The slot or kind picks the first index of a table and the row the second, so the
 * enumerators must count from 0 in the order of the tables. Callers keep a row between 0 and 7.
 * The two texture methods take a level instead, which is the row plus one.
 */
#include "core/managers/Shop.h"

#include "core/data/Letter.h"
#include "core/data/Texts.h"

namespace brisfolk {

namespace {

/// By slot and row. The prestige of a piece of clothing is its level.
constexpr double CLOTHES_PRICES[][Shop::CLOTHES_MAX_LEVEL] = {
    {20, 100, 1'000, 2'000, 5'000, 10'000, 20'000, 50'000},
    {50, 200, 2'000, 5'000, 10'000, 20'000, 50'000, 100'000},
    {100, 500, 5'000, 10'000, 20'000, 50'000, 100'000, 200'000},
};

struct LuxuryRow {
    // A pointer lets the table be constant while the text itself is read only when a luxury is
    // asked for.
    const std::string* name;
    double price;
    int prestige;
};

constexpr LuxuryRow LUXURIES[][Shop::LUXURY_MAX_LEVEL] = {
    {
        {&Texts::LUXURY_VEHICLE_1, 900, 2},
        {&Texts::LUXURY_VEHICLE_2, 4'900, 4},
        {&Texts::LUXURY_VEHICLE_3, 9'500, 6},
        {&Texts::LUXURY_VEHICLE_4, 18'000, 8},
        {&Texts::LUXURY_VEHICLE_5, 30'000, 10},
        {&Texts::LUXURY_VEHICLE_6, 125'000, 12},
        {&Texts::LUXURY_VEHICLE_7, 750'000, 15},
        {&Texts::LUXURY_VEHICLE_8, 8'000'000, 25},
    },
    {
        {&Texts::LUXURY_RESIDENCE_1, 12'400, 2},
        {&Texts::LUXURY_RESIDENCE_2, 25'000, 5},
        {&Texts::LUXURY_RESIDENCE_3, 98'000, 9},
        {&Texts::LUXURY_RESIDENCE_4, 245'000, 12},
        {&Texts::LUXURY_RESIDENCE_5, 890'000, 15},
        {&Texts::LUXURY_RESIDENCE_6, 1'600'000, 18},
        {&Texts::LUXURY_RESIDENCE_7, 2'950'000, 30},
        {&Texts::LUXURY_RESIDENCE_8, 45'000'000, 80},
    },
    {
        {&Texts::LUXURY_LEISURE_1, 200, 1},
        {&Texts::LUXURY_LEISURE_2, 2'500, 2},
        {&Texts::LUXURY_LEISURE_3, 5'500, 3},
        {&Texts::LUXURY_LEISURE_4, 12'800, 4},
        {&Texts::LUXURY_LEISURE_5, 57'200, 6},
        {&Texts::LUXURY_LEISURE_6, 400'000, 10},
        {&Texts::LUXURY_LEISURE_7, 2'750'000, 20},
        {&Texts::LUXURY_LEISURE_8, 16'000'000, 40},
    },
};

constexpr const std::string* LUXURY_DESCRIPTIONS[] = {
    &Texts::LUXURY_VEHICLE_DESC, &Texts::LUXURY_RESIDENCE_DESC, &Texts::LUXURY_LEISURE_DESC};

} // namespace

// Row 2 of the first slot gives a price of 1'000 and a prestige of 3; the name stays empty.
ShopItem Shop::getItem(ClothingSlot slot, int row) {
    return {.price = CLOTHES_PRICES[static_cast<int>(slot)][row], .prestige = row + 1};
}

// The name is copied out, so an item already handed over keeps its text if `Texts` changes later.
ShopItem Shop::getLuxury(LuxuryKind kind, int row) {
    const LuxuryRow& luxury = LUXURIES[static_cast<int>(kind)][row];
    return {.price = luxury.price, .prestige = luxury.prestige, .name = *luxury.name};
}

std::string Shop::getDescription(LuxuryKind kind) {
    return *LUXURY_DESCRIPTIONS[static_cast<int>(kind)];
}

// The string literal serves as an array of letters: slot 1 gives `m`.
std::string Shop::getItemTexture(Sex sex, ClothingSlot slot, int level) {
    // Before an avatar is made, the clothes are shown as a man's.
    return letterOf(sex == Sex::FEMALE ? Sex::FEMALE : Sex::MALE) + "tmb"[static_cast<int>(slot)] +
           std::to_string(level);
}

// Kind 0 at level 3 gives `v3`.
std::string Shop::getLuxuryTexture(LuxuryKind kind, int level) {
    return "vrl"[static_cast<int>(kind)] + std::to_string(level);
}

} // namespace brisfolk
