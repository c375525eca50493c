/*
 * Builds the list of researches for a company from a fixed table of six branches. getResearches
 * decides from the company level whether the company stands at a fork, and makeResearch turns the
 * chosen rows into Research values. A row's place within its branch becomes its companyLevel, so
 * the order of the rows is itself data. No state is kept, and branch and level come in as
 * arguments, not from the player's record.
 */
#include "core/managers/company/Researches.h"

#include "core/data/Texts.h"

#include <algorithm>
#include <span>

namespace brisfolk {

namespace {

using enum CompanyType;
using enum ResearchPrize::Kind;

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

struct ResearchRow {
    CompanyType branch;
    const std::string* name;
    CompanyType requiredCompanyType;
    // For the first row of a branch other than BASIC this is 3, the full count of the branch
    // before it; for the other rows it equals their own index.
    int requiredCompanyLevel;
    int level;
    ResearchPrize prize;
    std::string_view img;
    int time;
};

constexpr ResearchRow RESEARCHES[] = {
    {BASIC, &Texts::RESEARCH_1_1, BASIC, 0, 4, {WORKER_SLOT, 1}, "worker_icon", 3 * HOUR},
    {BASIC, &Texts::RESEARCH_1_2, BASIC, 1, 5, {SALARY_EXTRA, 5}, "suitcase", 6 * HOUR},
    {BASIC, &Texts::RESEARCH_1_3, BASIC, 2, 6, {CASH, 100'000}, "lottery_cash", 12 * HOUR},

    {SOLO, &Texts::RESEARCH_2A_1, BASIC, 3, 6, {SALARY_EXTRA, 5}, "suitcase", 12 * HOUR},
    {SOLO, &Texts::RESEARCH_2A_2, SOLO, 1, 7, {SALARY_EXTRA, 5}, "suitcase", 1 * DAY},
    {SOLO, &Texts::RESEARCH_2A_3, SOLO, 2, 8, {SALARY_MULTIPLIER, 1}, "suitcase", 2 * DAY},

    {TEAM, &Texts::RESEARCH_2B_1, BASIC, 3, 6, {WORKER_SLOT, 2}, "worker_icon", 12 * HOUR},
    {TEAM, &Texts::RESEARCH_2B_2, TEAM, 1, 7, {WORKER_SLOT, 2}, "worker_icon", 1 * DAY},
    {TEAM, &Texts::RESEARCH_2B_3, TEAM, 2, 8, {MANAGER_SLOT, 1}, "manager_icon", 2 * DAY},

    {SOLO_ADVANCED, &Texts::RESEARCH_3A_1, SOLO, 3, 8, {SALARY_EXTRA, 10}, "suitcase", 2 * DAY},
    {SOLO_ADVANCED, &Texts::RESEARCH_3A_2, SOLO_ADVANCED, 1, 9, {SALARY_EXTRA, 10}, "suitcase", 4 * DAY},
    {SOLO_ADVANCED, &Texts::RESEARCH_3A_3, SOLO_ADVANCED, 2, 10, {SALARY_MULTIPLIER, 1}, "suitcase", 8 * DAY},

    {NEUTRAL, &Texts::RESEARCH_3B_1, BASIC, 3, 8, {REFILLS, 10}, "icon_energy_big", 2 * DAY},
    {NEUTRAL, &Texts::RESEARCH_3B_2, NEUTRAL, 1, 9, {LOTTERIES, 10}, "icon_lottery", 4 * DAY},
    {NEUTRAL, &Texts::RESEARCH_3B_3, NEUTRAL, 2, 10, {CREDITS, 1'000}, "gp4", 8 * DAY},

    {TEAM_ADVANCED, &Texts::RESEARCH_3C_1, TEAM, 3, 8, {WORKER_SLOT, 3}, "worker_icon", 2 * DAY},
    {TEAM_ADVANCED, &Texts::RESEARCH_3C_2, TEAM_ADVANCED, 1, 9, {WORKER_SLOT, 3}, "worker_icon", 4 * DAY},
    {TEAM_ADVANCED, &Texts::RESEARCH_3C_3, TEAM_ADVANCED, 2, 10, {MANAGER_SLOT, 1}, "manager_icon", 8 * DAY},
};

std::span<const ResearchRow> rowsOf(CompanyType branch) {
    // A binary search, so the branches must stand in the order in which CompanyType compares.
    // Otherwise a branch can come out empty or short, and the fork, which depends on its row
    // count, moves with it.
    return std::ranges::equal_range(RESEARCHES, branch, {}, &ResearchRow::branch);
}

/// Of a branch that is chosen, which the basic one is not.
const std::string& describe(CompanyType branch) {
    switch (branch) {
    case SOLO:
    case SOLO_ADVANCED: return Texts::RESEARCH_MARKETING_DESC;
    case TEAM:
    case TEAM_ADVANCED: return Texts::RESEARCH_OFFICE_DESC;
    // NEUTRAL is the one chosen branch left for this case.
    default: return Texts::RESEARCH_FINANCE_DESC;
    }
}

// An empty result marks an end of the tree, where getResearches goes on listing the branch's own
// rows even at level 3.
std::vector<CompanyType> branchesAfter(CompanyType branch) {
    switch (branch) {
    case BASIC: return {SOLO, TEAM};
    case SOLO: return {SOLO_ADVANCED, NEUTRAL};
    case TEAM: return {TEAM_ADVANCED, NEUTRAL};
    default: return {};
    }
}

/// Research `index` of a branch in which `done` are complete.
Research makeResearch(CompanyType branch, int index, int done) {
    // The index is not checked against the span, so callers must keep it below
    // getResearchNum(branch).
    const ResearchRow& row = rowsOf(branch)[index];
    const bool choice = index == 0 && branch != BASIC;
    return {
        .name = *row.name,
        .desc = choice ? describe(branch) : "",
        .choice = choice,
        .requiredCompanyType = row.requiredCompanyType,
        .requiredCompanyLevel = row.requiredCompanyLevel,
        .level = row.level,
        .prize = row.prize,
        .img = std::string(row.img),
        .time = row.time,
        .companyType = branch,
        .companyLevel = index,
        .isOpen = index == done,
        .isComplete = index < done,
    };
}

} // namespace

// SOLO at level 1 gives its three rows as complete, open and neither. SOLO at level 3 gives its
// last row as complete, then the first of SOLO_ADVANCED and of NEUTRAL.
std::vector<Research> Researches::getResearches(CompanyType companyType, int companyLevel) {
    const int count = getResearchNum(companyType);
    // The level equals the count once the branch's last research is claimed, which raises it from
    // 2 to 3.
    const auto choices = companyLevel == count ? branchesAfter(companyType) : std::vector<CompanyType>();

    std::vector<Research> researches;
    // One own row and two choices make up the promised three, so branchesAfter has to return two
    // branches or none.
    for (int index = choices.empty() ? 0 : count - 1; index < count; ++index)
        researches.push_back(makeResearch(companyType, index, companyLevel));
    // With index 0 and none done, each choice comes out open, whatever level the current branch
    // has reached.
    for (const CompanyType branch : choices)
        researches.push_back(makeResearch(branch, 0, 0));
    return researches;
}

int Researches::getResearchNum(CompanyType companyType) {
    return static_cast<int>(rowsOf(companyType).size());
}

} // namespace brisfolk
