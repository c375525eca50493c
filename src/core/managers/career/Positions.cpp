/*
 * Turns a fixed table of jobs into the offers for one branch and player level. groupsOffered picks
 * the slices of the table that apply and gives each its number, education level and bonus cap;
 * generateJobOffers then prices each row with salaryOf and weighs it with chanceOf. Ids are built
 * from the branch, the group number and the row's index in its group, so moving a row changes the
 * job that a kept id stands for. Nothing is stored between calls.
 */
#include "core/managers/career/Positions.h"

#include "core/data/Letter.h"
#include "core/data/Texts.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>
#include <span>

namespace brisfolk {

namespace {

using enum EducationType;

struct PositionRow {
    EducationType branch;
    int group;
    // A pointer, so the text is read when an offer is made and not when the table is built.
    const std::string* name;
    double salary; ///< ten times the dollars a tap, at conjuncture 100 and without a bonus
    int level;
    int prestige;
};

/// The rows of a group stand together, in rising order of level.
constexpr PositionRow POSITIONS[] = {
    {BASIC, 0, &Texts::CLEANER, 1.8, 1, 0},
    {BASIC, 1, &Texts::DRIVER, 2.2, 1, 0},
    {BASIC, 1, &Texts::WAITER, 2.5, 1, 0},
    {BASIC, 2, &Texts::TELEMARKETER, 2.9, 1, 1},
    {BASIC, 2, &Texts::SERVANT, 3, 2, 1},
    {BASIC, 2, &Texts::CANVASSER, 3.1, 2, 1},
    {BASIC, 3, &Texts::RECEPCIONIST, 5, 2, 2},
    {BASIC, 3, &Texts::MECHANIC, 5.4, 3, 2},
    {BASIC, 3, &Texts::PLUMBER, 5.8, 3, 3},
    {BASIC, 4, &Texts::ASSISTANT, 6.8, 3, 4},
    {BASIC, 4, &Texts::OFFICE_HELP, 8.2, 4, 4},
    {BASIC, 4, &Texts::SELLER, 9.2, 4, 5},

    {LAW, 0, &Texts::CLERK, 10, 4, 8},
    {LAW, 0, &Texts::LAW_OFFICE_HELP, 12, 4, 9},
    {LAW, 1, &Texts::DEBT_COLLECTOR, 17, 5, 16},
    {LAW, 1, &Texts::LAWYER_ASSISTANT, 19, 5, 18},
    {LAW, 2, &Texts::LAWYER, 28, 6, 24},
    {LAW, 3, &Texts::JUDGE_ASSITANT, 50, 7, 30},
    {LAW, 4, &Texts::JUDGE, 90, 8, 36},
    {LAW, 5, &Texts::COURT_DIRECTOR, 170, 9, 42},
    {LAW, 6, &Texts::LAW_EXPERT, 350, 10, 48},

    {ECONOMY, 0, &Texts::JUNIOR_ANALYST, 11, 4, 8},
    {ECONOMY, 0, &Texts::JUNIOR_ACCOUNTANT, 12, 4, 9},
    {ECONOMY, 1, &Texts::ACCOUNTANT, 15, 5, 15},
    {ECONOMY, 1, &Texts::BROKER, 18, 5, 18},
    {ECONOMY, 2, &Texts::ECONOMIST, 29, 6, 24},
    {ECONOMY, 3, &Texts::FINANCIAL_ADVISER, 50, 7, 28},
    {ECONOMY, 4, &Texts::MANAGER, 100, 8, 36},
    {ECONOMY, 5, &Texts::FINANCIAL_DIRECTOR, 320, 9, 40},

    {IT, 0, &Texts::TESTER, 16, 4, 6},
    {IT, 0, &Texts::CONTENT_MANAGER, 18, 5, 7},
    {IT, 1, &Texts::JUNIOR_CODER, 25, 5, 8},
    {IT, 1, &Texts::WEBMASTER, 32, 5, 10},
    {IT, 2, &Texts::PM, 50, 6, 18},
    {IT, 2, &Texts::DEVELOPER, 60, 6, 20},
    {IT, 3, &Texts::TEAM_LEADER, 160, 7, 25},
    {IT, 4, &Texts::IT_MANAGER, 220, 8, 30},

    {MEDICAL, 0, &Texts::JUNIOR_LABORANT, 10, 4, 9},
    {MEDICAL, 0, &Texts::NURSE, 14, 5, 11},
    {MEDICAL, 1, &Texts::LABORANT, 20, 5, 13},
    {MEDICAL, 1, &Texts::MIDWIVE, 24, 5, 15},
    {MEDICAL, 2, &Texts::LIFEGUARD, 28, 5, 18},
    {MEDICAL, 2, &Texts::PHARMACIST, 32, 6, 24},
    {MEDICAL, 3, &Texts::CLINICAL_RESEARCHER, 60, 6, 28},
    {MEDICAL, 3, &Texts::JUNIOR_DOCTOR, 72, 7, 31},
    {MEDICAL, 4, &Texts::DOCTOR, 180, 8, 36},
    {MEDICAL, 5, &Texts::SURGEON, 260, 9, 40},
    {MEDICAL, 6, &Texts::SPECIALIZED_DOCTOR, 340, 10, 42},
    {MEDICAL, 7, &Texts::NEUROSURGEON, 540, 11, 46},
};

// Must name the last basic group in the table: if one is added there, graduates are offered the
// old one until this follows.
constexpr int BASIC_TOP_GROUP = 4;
constexpr int NEW_JOB_PENALTY = 50;

/// A group of the table as one list of offers presents it.
struct OfferedGroup {
    std::span<const PositionRow> rows;
    int number; ///< as the ids of its positions have it
    int eduLevel;
    int bonusCap; ///< the most levels that earn a bonus
};

/// Empty when the branch has no such group.
std::span<const PositionRow> rowsOf(EducationType branch, int group) {
    // A binary search, which works only while the table is sorted by branch, in the order in which
    // EducationType compares, and then by group. A row out of place can hide a whole group.
    return std::ranges::equal_range(POSITIONS, std::pair(branch, group), {},
                                    [](const PositionRow& row) { return std::pair(row.branch, row.group); });
}

/// What the ids of a group's positions begin with.
std::string groupId(EducationType branch, int group) {
    return letterOf(branch) + "|" + std::to_string(group);
}

// A basic row can have two ids: the first of the top group ends in "|4|0" for a basic player and
// in "|5|0" for a graduate.
std::vector<OfferedGroup> groupsOffered(EducationType branch) {
    std::vector<OfferedGroup> groups;
    // A graduate may go back to the best basic jobs, which then count as one group higher.
    if (branch != BASIC)
        groups.push_back({.rows = rowsOf(BASIC, BASIC_TOP_GROUP), .number = 5, .eduLevel = 5, .bonusCap = 5});
    // The first empty group ends the walk, so group numbers must start at 0 and have no gaps.
    for (int group = 0; !rowsOf(branch, group).empty(); ++group) {
        // Basic group 2 asks for level 2 and rewards up to 2 levels. Group 2 of another branch
        // asks for level 3 there and rewards up to 15.
        const int eduLevel = branch == BASIC ? group : group + 1;
        groups.push_back({rowsOf(branch, group), group, eduLevel, branch == BASIC ? group : 5 * eduLevel});
    }
    return groups;
}

/// The better a job within its group, the less likely; nobody is refused the very first.
double chanceOf(const OfferedGroup& group, int index) {
    if (group.eduLevel == 0)
        return 1;
    // Spreads 30 points over the group: three rows get 0.8, 0.65 and 0.5. The lower bound of 1
    // avoids a division by zero for a single row, which gets 0.8.
    const double gaps = std::max(1, static_cast<int>(group.rows.size()) - 1);
    return roundHalfUp(80 - index * (30 / gaps)) / 100;
}

// A row of salary 10 at conjuncture 110 has a base of 11. Two levels above the group's start add
// 2.2, and the sum of 13.2 is rounded and scaled to 1.32 dollars a tap.
double salaryOf(const OfferedGroup& group, int index, int playerLevel, int conjuncture) {
    const double base = group.rows[index].salary * conjuncture / 100;
    // Counted from the level of the group's first row, not the job's own; a player below it gets
    // no bonus rather than a deduction.
    const int steps = std::clamp(playerLevel - group.rows.front().level, 0, group.bonusCap);
    // Each step adds a tenth of the base; the flat 0.1 a step is larger only where the base is
    // below 1.
    const double bonus = std::max(steps * 0.1, base * steps / 10);
    return roundHalfUp((base + bonus) * 10) / 100;
}

} // namespace

std::vector<JobOffer> Positions::generateJobOffers(EducationType eduType, int playerLevel, int conjuncture) {
    std::vector<JobOffer> offers;
    for (const OfferedGroup& group : groupsOffered(eduType)) {
        for (int index = 0; index < std::ssize(group.rows); ++index) {
            const PositionRow& row = group.rows[index];
            offers.push_back({
                .name = *row.name,
                .level = row.level,
                .prestige = row.prestige,
                .eduType = row.branch,
                .eduLevel = group.eduLevel,
                .position = groupId(row.branch, group.number) + "|" + std::to_string(index),
                .chance = chanceOf(group, index),
                .salary = salaryOf(group, index, playerLevel, conjuncture),
                .xpPenalty = NEW_JOB_PENALTY,
            });
        }
    }
    return offers;
}

bool Positions::exists(std::string_view position) {
    // Level and conjuncture do not enter an id, so their values here are arbitrary. The other
    // branches are needed even for basic ids, since the basic group numbered 5 appears only in
    // their lists.
    return std::ranges::any_of(std::array{BASIC, LAW, ECONOMY, IT, MEDICAL}, [&](EducationType branch) {
        return std::ranges::count(generateJobOffers(branch, 1, 100), position, &JobOffer::position) > 0;
    });
}

bool Positions::isInGroup(std::string_view position, EducationType branch, int group) {
    // The prefix has no closing bar, so this relies on one-digit group numbers: a prefix for group
    // 1 would also match a group 10.
    return position.starts_with(groupId(branch, group));
}

} // namespace brisfolk
