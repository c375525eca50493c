/*
 * Turns the player's figures into tables of finished strings and shows them as rows. Each table
 * function reads the player and returns a title, a sum and labelled items; the constructor calls
 * them in turn and hands the results to SummaryBlock. The two sides share one convention: a string
 * that starts with a minus is a loss, and is formatted as one.
 */
#include "core/view/screens/settings/SummarySection.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/Shop.h"
#include "core/utils/NumParser.h"
#include "core/view/screens/settings/SummaryBlock.h"
#include "platform/runtime/Arithmetic.h"

#include <cmath>

namespace brisfolk {
namespace {

/// A sum of reals may be off in its last digit, which is not for the player to see.
std::string plain(double number) {
    return NumParser::plain(roundToCents(number));
}

// The minus stands before the dollar sign because SummaryBlock tests the first character. Callers
// negate losses; a loss of zero becomes -0.0, which is not below 0 and so gets no minus here.
std::string perSecond(double dollars) {
    return (dollars < 0 ? "-$" : "$") + NumParser::twoDecimals(dollars) + "/s";
}

SummaryTable passiveIncome(const Player& player) {
    return {Texts::STATS_PI,
            perSecond(player.getPassiveIncome()),
            {{Texts::STATS_PI_1, "$" + plain(player.getInvestmentsIncome()) + "/s"},
             {Texts::STATS_PI_2, perSecond(-player.getEmplyeesLoss())},
             {Texts::STATS_PI_3, perSecond(-player.getLoanLoss())},
             {Texts::STATS_PI_4, perSecond(-player.getTotalLifeCostLoss())}}};
}

SummaryTable debt(const Player& player) {
    // Positive only while money is being lost: an income of -2 a second makes 120 a minute.
    // Otherwise there is no moment of ruin to foretell, and the row says N/A.
    const double lossPerMinute = -60 * player.getPassiveIncome();
    // Credit plus assets, and never below zero, so the time left cannot be negative. A debt limit
    // of 1000 with assets of -400 leaves 600, which at 120 a minute lasts 5 minutes.
    const double reserve = std::max(0.0, std::abs(player.getMaxDebt()) + player.getAssetsValue());
    return {
        Texts::STATS_DEBT,
        "-$" + NumParser::parse(player.getMaxDebt()),
        {{Texts::STATS_DEBT_1, lossPerMinute > 0 ? NumParser::parseTime(reserve / lossPerMinute) : "N/A"}}};
}

SummaryTable salary(const Player& player) {
    // The multiplier is stored as the part above 1, so 0.5 is shown as x1.5.
    const Data& data = player.data();
    return {Texts::STATS_SALARY,
            "$" + plain(player.getIncomePerClick()),
            {{Texts::STATS_SALARY_1, "$" + plain(data.salary)},
             {Texts::STATS_SALARY_2, "$" + plain(data.salaryExtra)},
             {Texts::STATS_SALARY_3, "x" + plain(data.salaryMultiplier + 1)},
             {Texts::STATS_SALARY_4, "x" + plain(player.getClickMultiplier())}}};
}

SummaryTable bonus(const Player& player) {
    // Energy divided by this rate gives seconds, and parseTime is given minutes, as in debt(),
    // hence the 60: 120 energy at 0.5 a second takes 240 seconds, or 4 minutes.
    const double regeneration = player.getRegenerationPerSecond();
    return {Texts::STATS_BONUS,
            "$0.01 - $" + plain(player.getIncomePerClick()),
            {{Texts::STATS_BONUS_1, plain(player.getMaxEnergy())},
             {Texts::STATS_BONUS_2, NumParser::twoDecimals(regeneration) + "/s"},
             {Texts::STATS_BONUS_3, NumParser::parseTime(player.getMaxEnergy() / regeneration / 60)}}};
}

SummaryTable company(const Player& player) {
    return {Texts::STATS_COMPANY,
            std::to_string(player.data().workers.size() + player.data().managers.size()),
            {{Texts::STATS_COMPANY_1, NumParser::dollars(player.getCompanyGrossIncome()) + "/s"},
             {Texts::STATS_COMPANY_2, NumParser::dollars(player.getCompanyNetIncome()) + "/s"}}};
}

SummaryTable experience(const Player& player) {
    // The points still to go include the one past the level's maximum: with a maximum of 99 and 40
    // earned, the last row reads 60.
    const double xp = player.data().xp;
    return {Texts::STATS_EXPERIENCE,
            plain(xp),
            {{Texts::STATS_EXPERIENCE_1, plain(player.getLevel())},
             {Texts::STATS_EXPERIENCE_2, plain(player.getLevelData().maxXP - xp + 1)}}};
}

SummaryTable prestige(const Player& player) {
    // Owned levels count from 1, with 0 for none, while the shop's list counts from 0: level 3 is
    // read at index 2.
    const auto luxury = [&](LuxuryKind kind) {
        const int owned = player.getLuxuryLevel(kind);
        return owned > 0 ? Shop::getLuxury(kind, owned - 1).prestige : 0;
    };
    const int vehicle = luxury(LuxuryKind::VEHICLE);
    const int residence = luxury(LuxuryKind::RESIDENCE);
    const int leisure = luxury(LuxuryKind::LEISURE);
    // The first row is what remains after the three luxuries, so the four rows add up to the
    // total: 50 with luxuries of 10, 5 and 5 leaves 30.
    const int total = player.getTotalPrestige();
    return {Texts::STATS_PRESTIGE,
            plain(total),
            {{Texts::STATS_PRESTIGE_1, plain(total - vehicle - residence - leisure)},
             {Texts::STATS_PRESTIGE_2, plain(vehicle)},
             {Texts::STATS_PRESTIGE_3, plain(residence)},
             {Texts::STATS_PRESTIGE_4, plain(leisure)}}};
}

} // namespace

SummarySection::SummarySection(bool active)
    : Section("SummarySection", Texts::SETTINGS_SECTION_STATS, active, true) {
    // The order of this list is the order on the page. The functions must share one signature, or
    // the list has no single type to deduce.
    for (const auto table : {passiveIncome, debt, salary, bonus, company, experience, prestige})
        addRow<SummaryBlock>(table(player()));
}

} // namespace brisfolk
