/*
 * Checks the tree of office researches: which rows are shown, what the prizes add up to and when a
 * research can start. The player's company type and level say how far the tree has been climbed,
 * and Company derives the visible rows and their statuses from them. Each branch has three
 * researches, and after the third the list shows the branches that can follow. The tests either
 * set that state directly or walk through the tree by claiming one research after another.
 */
#include "core/managers/company/Company.h"

#include "core/data/Letter.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using enum CompanyType;

class CompanyTest : public LifeTest {
protected:
    /// Each row as its branch, its place there and its status.
    static std::string office() {
        // Indexed by the value of ResearchStatus, so the order must match the enum. The isOpen
        // check below leans on the same order, with the three open statuses first.
        constexpr const char* STATUSES[] = {"available", "current", "ready", "finished", "locked"};
        std::string text;
        for (const Research& research : Company::getCurrentResearches()) {
            const ResearchStatus status = Company::getStatus(research);
            EXPECT_EQ(research.isComplete, status == ResearchStatus::FINISHED);
            EXPECT_EQ(research.isOpen, status <= ResearchStatus::READY);
            text += letterOf(research.companyType) + std::to_string(research.companyLevel) + ":" +
                    STATUSES[static_cast<int>(status)] + " ";
        }
        return text;
    }

    /// Claims every research on the way, taking the given branches at the forks.
    static void walk(std::initializer_list<CompanyType> branches) {
        for (const CompanyType branch : branches) {
            for (int level = 0; level < 3; ++level) {
                const auto rows = Company::getCurrentResearches();
                // At a fork several rows are available at once, so the branch has to match as well
                // as the status.
                const auto next = std::ranges::find_if(rows, [&](const Research& row) {
                    return row.companyType == branch && Company::getStatus(row) == ResearchStatus::AVAILABLE;
                });
                ASSERT_NE(next, rows.end());
                // The row's own type and level are set before 1 is added. At a fork the player
                // still stands at the end of the old branch: from BASIC 3, taking b0 sets SOLO 0
                // and then makes it SOLO 1.
                player().setAndChange({set(&Data::companyType, next->companyType),
                                       set(&Data::companyLevel, next->companyLevel)},
                                      {Company::toAddition(next->prize), add(&Data::companyLevel, 1)});
            }
        }
    }
};

TEST_F(CompanyTest, TheOfficeListsTheBranchOrTheFork) {
    // The level is the number of finished researches in the branch. Both SOLO and TEAM can lead on
    // to e, and NEUTRAL at 3 has nothing after it, so its finished rows stay listed.
    const struct {
        CompanyType type;
        int level;
        bool active;
        bool finished;
        const char* rows;
    } cases[] = {
        {BASIC, 0, false, false, "a0:available a1:locked a2:locked "},
        {BASIC, 1, true, true, "a0:finished a1:ready a2:locked "},
        {BASIC, 3, false, false, "a2:finished b0:available c0:available "},
        {SOLO, 0, true, false, "b0:current b1:locked b2:locked "},
        {SOLO, 3, false, false, "b2:finished d0:available e0:available "},
        {TEAM, 3, false, false, "c2:finished f0:available e0:available "},
        {NEUTRAL, 3, false, false, "e0:finished e1:finished e2:finished "},
    };
    for (const auto& [type, level, active, finished, rows] : cases) {
        data().companyType = type;
        data().companyLevel = level;
        data().researchActive = active;
        data().researchFinished = finished;
        EXPECT_EQ(office(), rows);
    }
}

TEST_F(CompanyTest, EachPathThroughTheTreePaysItsPrizes) {
    // Taken before the first walk, so each path starts from the same state and prizes do not pile
    // up across paths.
    const Json fresh = data().capture();
    walk({BASIC, TEAM, TEAM_ADVANCED});
    EXPECT_EQ(std::tuple(data().workerSlot, data().managerSlot, data().cash()), std::tuple(11, 2, 100'000));

    restart(fresh);
    walk({BASIC, SOLO, SOLO_ADVANCED});
    EXPECT_EQ(std::tuple(data().salaryExtra, data().salaryMultiplier), std::tuple(35, 2));

    restart(fresh);
    walk({BASIC, SOLO, NEUTRAL});
    EXPECT_EQ(std::tuple(data().refills, data().lotteries, data().credits),
              std::tuple(13, 11, BuildSettings::STARTING_GEMS + 1000));
}

TEST_F(CompanyTest, AResearchIsStartableFromItsLevelOn) {
    // One point of experience short, to pin the exact threshold.
    data().xp = 1918;
    EXPECT_FALSE(Company::findStartableResearch());
    data().xp = 1919;
    EXPECT_EQ(Company::findStartableResearch().value().name, "Office: Coworking");
}

} // namespace
} // namespace brisfolk
