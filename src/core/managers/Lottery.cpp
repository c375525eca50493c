/*
 * Draws the prizes of a card from the player's current data, and later books one of them.
 * `getPrizeSet` calls `drawPrize` until it has enough different kinds; `drawPrize` picks a kind by
 * chance and leaves amount, picture, rank and wording to a helper. Drawing only reads the player's
 * record, so the record may have moved on before `award` turns the prize into changes and hands
 * them over together with the payment.
 */
#include "core/managers/Lottery.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/Bank.h"
#include "core/managers/Shop.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "platform/runtime/System.h"

#include <algorithm>

namespace brisfolk {

namespace {

using enum PrizeKind;

/// One of 0 to `sides` - 1.
int roll(int sides) {
    // The cast drops the fraction: 0.57 with 4 sides is 2.28 and gives 2.
    return static_cast<int>(randomUnit() * sides);
}

/// A size of prize, taken by a roll of 100 that is under `below`.
struct Tier {
    int below;
    int amount;
    double q;
    const char* img = "lottery_cash";
};

// Used directly and not rolled for, so its bound plays no part.
constexpr Tier SMALL_CASH{100, 50, 1};
// The bounds must rise and end at 100, or `rollTier` could find no tier for a high roll. The gap
// to the bound before is the chance in a hundred: here 30, 30, 30 and 10.
constexpr Tier CASH_TIERS[] = {{30, 1'000, 1}, {60, 5'000, 5}, {90, 10'000, 10}, {100, 50'000, 30}};
// By the same gaps the chances are 50, 30, 15, 4 and 1 in a hundred.
constexpr Tier GEM_TIERS[] = {
    {50, 50, 20, "gp1"},  {80, 100, 30, "gp2"},     {95, 200, 40, "gp3"},
    {99, 500, 70, "gp4"}, {100, 5'000, 100, "gp5"},
};

/// How a good is ranked and worded: its worth is `q` and `qPerLevel` for each level already owned.
struct GoodTerms {
    double q;
    double qPerLevel;
    // An address, so that the wording is read in the language in force when the prize is drawn.
    const std::string* desc;
};

// Indexed by the number of the clothing slot, so the rows must keep the order of that enum.
constexpr GoodTerms CLOTHES_TERMS[] = {
    {8, 2, &Texts::LOTTERY_ITEM_TOP_DESC},
    {9, 3, &Texts::LOTTERY_ITEM_MID_DESC},
    {10, 4, &Texts::LOTTERY_ITEM_BOT_DESC},
};
// Indexed by the number of the luxury kind, in the same way.
constexpr GoodTerms LUXURY_TERMS[] = {
    {10, 3, &Texts::LOTTERY_VEHICLE_DESC},
    {12, 5, &Texts::LOTTERY_RESIDENCE_DESC},
    {10, 3, &Texts::LOTTERY_LEISURE_DESC},
};

const Tier& rollTier(std::span<const Tier> tiers) {
    // Finds the first tier whose bound is above the roll: among the cash tiers 29 gives the first
    // and 30 the second.
    return *std::ranges::upper_bound(tiers, roll(100), {}, &Tier::below);
}

int ownedClothes(ClothingSlot slot) {
    return player().getItemLevel(slot);
}

int ownedLuxury(LuxuryKind kind) {
    return player().getLuxuryLevel(kind);
}

// One good at its top level withholds its whole group.
bool areClothesAvailable() {
    // `max` returns the slot and not its level, so the level is looked up once more.
    return ownedClothes(std::ranges::max(CLOTHING_SLOTS, {}, ownedClothes)) < Shop::CLOTHES_MAX_LEVEL;
}

bool areLuxuriesAvailable() {
    return ownedLuxury(std::ranges::max(LUXURY_KINDS, {}, ownedLuxury)) < Shop::LUXURY_MAX_LEVEL;
}

Prize cashPrize(const Tier& tier, int times) {
    const int amount = tier.amount * times;
    // The rank is that of the tier, whatever the multiple: 4 times 1,000 still ranks 1, below a
    // single 5,000 with 5.
    return {CASH, amount, tier.img, tier.q, "$" + NumParser::parse(amount, true)};
}

Prize drawCash() {
    const Tier& tier = rollTier(CASH_TIERS);
    // Until 1,000 has been spent in this life the rolled tier is set aside for the lowest, so the
    // prize is 1,000 to 4,000.
    return cashPrize(player().data().expances < 1000 ? CASH_TIERS[0] : tier, 1 + roll(4));
}

Prize drawGems() {
    const Tier& tier = rollTier(GEM_TIERS);
    return {PREMIUM_CURRENCY, tier.amount, tier.img, tier.q,
            NumParser::parse(tier.amount) + Texts::LOTTERY_CREDITS};
}

Prize drawTickets() {
    const int count = 1 + roll(2);
    return {LOTTERIES, count, "icon_lottery", 20.0 * count,
            std::to_string(count) + Texts::LOTTERY_LOTTERY_TICKETS};
}

Prize drawRefills() {
    const int pairs = 1 + roll(2);
    return {REFILLS, 2 * pairs, "icon_energy_big", 5.0 * pairs,
            std::to_string(2 * pairs) + Texts::LOTTERY_REFILLS};
}

// Goods are always the next level of whatever the player has least of.

Prize nextInvestment() {
    const auto& levels = player().data().investments;
    // Of equal levels the first wins: with 2, 1, 1 this is kind 1.
    const auto kind = static_cast<int>(std::ranges::min_element(levels) - levels.begin());
    // The price is asked for by the level to be bought, hence one more than is held. It also sets
    // the rank, 5 and a point for each 1,000, with at most 60 points added: a cost of 720 ranks
    // 5.72.
    const double cost = Bank::getInvestmentPrice(kind, levels[kind] + 1);
    return {INVESTMENTS,
            kind,
            "bank",
            5 + std::min(60.0, cost / 1000),
            Texts::LOTTERY_INVESTMENT + Texts::INVESTMENTS[kind],
            cost};
}

Prize nextClothes() {
    const ClothingSlot slot = std::ranges::min(CLOTHING_SLOTS, {}, ownedClothes);
    // The price is looked up with this number and the picture with one more, the level that the
    // prize leads to. In the rank it counts once per level: 3 owned in the first row of the terms
    // gives 8 + 2 * 3 = 14.
    const int owned = ownedClothes(slot);
    const GoodTerms& terms = CLOTHES_TERMS[static_cast<int>(slot)];
    return {
        .type = CLOTHES,
        .value = static_cast<int>(slot),
        .img = Shop::getItemTexture(player().data().sex, slot, owned + 1),
        .q = terms.q + terms.qPerLevel * owned,
        .desc = *terms.desc,
        .cost = Shop::getItem(slot, owned).price,
    };
}

Prize nextLuxury() {
    using enum LuxuryKind;
    // The order of this list settles ties: with equal levels the residence comes first, then
    // leisure, then the vehicle.
    const LuxuryKind kind = std::ranges::min({RESIDENCE, LEISURE, VEHICLE}, {}, ownedLuxury);
    const int owned = ownedLuxury(kind);
    const GoodTerms& terms = LUXURY_TERMS[static_cast<int>(kind)];
    return {
        .type = LUXURIES,
        .value = static_cast<int>(kind),
        .img = Shop::getLuxuryTexture(kind, owned + 1),
        .q = terms.q + terms.qPerLevel * owned,
        .desc = *terms.desc,
        .cost = Shop::getLuxury(kind, owned).price,
    };
}

/// A kind that the player cannot win hands its chance to the next.
Prize drawPrize() {
    const Data& data = player().data();
    // One roll serves all the tests, so their order matters and each bound includes the ranges
    // before it. A roll of 5 with luxuries withheld becomes clothes, or refills if those are
    // withheld too. The availability tests also keep the helpers from asking for a good beyond the
    // top level.
    const int draw = roll(100);
    if (draw < 10 && areLuxuriesAvailable())
        return nextLuxury();
    if (draw < 20 && areClothesAvailable())
        return nextClothes();
    if (draw < 30)
        return drawRefills();
    if (draw < 40)
        return drawTickets();
    if (draw < 50)
        return nextInvestment();
    if (draw < 70)
        return drawGems();
    if (draw < 74 && data.workerSlot > 0)
        return {WORKER_SLOT, 1, "worker_icon", 40, Texts::LOTTERY_WORKER_SLOT};
    if (draw < 75 && data.managerSlot > 0)
        return {MANAGER_SLOT, 1, "manager_icon", 70, Texts::LOTTERY_MANAGER_SLOT};
    // Takes 75 to 99, and the rolls from 70 on whose slot prizes were refused.
    return drawCash();
}

// The levels are one field of the record, so the whole set is copied, raised at one place and
// assigned.
Assignment raiseInvestment(int kind) {
    Data::Investments levels = player().data().investments;
    ++levels[kind];
    return set(&Data::investments, levels);
}

} // namespace

std::vector<Prize> Lottery::getPrizeSet() {
    std::vector<Prize> prizes;
    // This prize is of the cash kind, so the loop below adds no second cash prize. It is 50, 100
    // or 150.
    if (player().isBeginner())
        prizes.push_back(cashPrize(SMALL_CASH, 1 + roll(3)));
    while (prizes.size() < PRIZES_NUM) {
        Prize prize = drawPrize();
        // A repeated kind is thrown away and drawn again. The loop can end because refills,
        // tickets, investments, gems and cash depend on no condition, which is more kinds than a
        // card needs.
        if (std::ranges::count(prizes, prize.type, &Prize::type) == 0)
            prizes.push_back(std::move(prize));
    }
    return prizes;
}

std::function<void()> Lottery::award(const Prize& prize, std::vector<Addition> payment) {
    std::vector<Assignment> newValues;
    // Starting from the payment puts it into the same change as the prize.
    std::vector<Addition> additions = std::move(payment);
    const auto gain = [&additions](Data::NumberField field, double amount) {
        additions.push_back(add(field, amount));
    };
    // A card is drawn when it is opened, by when the top level may have been reached some other way. Then
    // nothing is won, and nothing is booked as spent.
    bool given = true;
    // Reads the level at the moment of booking, not the one seen when the card was drawn.
    const auto raiseGood = [&](int Data::*owned, int maxLevel) {
        given = player().data().*owned < maxLevel;
        if (given)
            gain(owned, 1);
    };

    switch (prize.type) {
    case CASH: gain(&Data::cash, prize.value); break;
    case CLOTHES: raiseGood(Data::ownedField(CLOTHING_SLOTS[prize.value]), Shop::CLOTHES_MAX_LEVEL); break;
    case LUXURIES: raiseGood(Data::luxuryField(LUXURY_KINDS[prize.value]), Shop::LUXURY_MAX_LEVEL); break;
    case INVESTMENTS: newValues.push_back(raiseInvestment(prize.value)); break;
    case REFILLS: gain(&Data::refills, prize.value); break;
    case LOTTERIES: gain(&Data::lotteries, prize.value); break;
    case WORKER_SLOT: gain(&Data::workerSlot, prize.value); break;
    case MANAGER_SLOT: gain(&Data::managerSlot, prize.value); break;
    case PREMIUM_CURRENCY: gain(&Data::credits, prize.value); break;
    }
    // Only goods carry a cost, so cash, gems, tickets, refills and slots leave the spending as it
    // is.
    if (given && prize.cost != 0)
        gain(&Data::expances, prize.cost);
    return player().setAndChange(std::move(newValues), additions, false);
}

} // namespace brisfolk
