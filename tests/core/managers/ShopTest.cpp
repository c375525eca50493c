/*
 * Checks the shop's price list, texture names and translated texts by calling Shop's static
 * functions directly, so no purchase or player state is involved.
 */
#include "core/managers/Shop.h"

#include "core/data/Texts.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using ShopTest = LifeTest;

TEST_F(ShopTest, EveryLevelCostsMoreAndGivesMorePrestigeThanTheLast) {
    // The getter is a parameter, so clothes and luxuries go through one check. Each kind is read
    // at rows 0 to 7; row 0 serves only as the first thing to compare with, and row 7 must hold
    // the stated top values.
    const auto expectRising = [](auto getRow, auto kind, double topPrice, int topPrestige) {
        for (int row = 1; row < 8; ++row) {
            EXPECT_GT(getRow(kind, row).price, getRow(kind, row - 1).price);
            EXPECT_GT(getRow(kind, row).prestige, getRow(kind, row - 1).prestige);
        }
        EXPECT_EQ(getRow(kind, 7).price, topPrice);
        EXPECT_EQ(getRow(kind, 7).prestige, topPrestige);
    };
    expectRising(Shop::getItem, ClothingSlot::TOP, 50'000, 8);
    expectRising(Shop::getItem, ClothingSlot::MID, 100'000, 8);
    expectRising(Shop::getItem, ClothingSlot::BOT, 200'000, 8);
    expectRising(Shop::getLuxury, LuxuryKind::VEHICLE, 8'000'000, 25);
    expectRising(Shop::getLuxury, LuxuryKind::RESIDENCE, 45'000'000, 80);
    expectRising(Shop::getLuxury, LuxuryKind::LEISURE, 16'000'000, 40);
}

TEST_F(ShopTest, ClothesBeforeAnAvatarIsMadeAreAMans) {
    EXPECT_EQ(Shop::getItemTexture(Sex::FEMALE, ClothingSlot::BOT, 2), "fb2");
    // Sex::NONE falls back to the male letter: m, then t for the top, then the number as passed
    // in.
    EXPECT_EQ(Shop::getItemTexture(Sex::NONE, ClothingSlot::TOP, 8), "mt8");
}

TEST_F(ShopTest, NamesFollowTheLanguage) {
    EXPECT_EQ(Shop::getLuxury(LuxuryKind::VEHICLE, 1).name, "City car");
    Texts::setLang("pl");
    EXPECT_NE(Shop::getLuxury(LuxuryKind::VEHICLE, 1).name, "City car");
    EXPECT_EQ(Shop::getDescription(LuxuryKind::LEISURE), Texts::LUXURY_LEISURE_DESC);
}

} // namespace
} // namespace brisfolk
