/*
 * Follows company research on the office page from starting it, through claiming its prize, to
 * choosing a branch. The fixture writes the wanted state into a save and opens the office, so a
 * test can begin with research that has already ended. A prize is booked when its popup is
 * confirmed, which raises the company level; the tests then check the record and the rows the page
 * offers next.
 */
#include "core/managers/Wait.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/view/screens/Screen.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

class ResearchPage : public GameTest {
protected:
    // The changes win over the graduate's values, so passing only xp 1000 lowers the experience
    // and keeps eduLevel 4.
    void openWith(const Json& changes) {
        Json graduate = {{"eduLevel", 4}, {"xp", 52'000}};
        graduate.update(changes);
        start(Saves::settled(graduate));
        app->open(BuildingId::OFFICE);
    }

    /// With that research ended, and its reward popup open.
    void claim(const char* companyType, int companyLevel) {
        openWith({{"companyType", companyType},
                  {"companyLevel", companyLevel},
                  {"researchActive", true},
                  {"researchReadyTime", Saves::NOW - 1}});
        app->tapText("Claim reward");
        app->settle();
    }
};

TEST_F(ResearchPage, ALowLevelOrARunningCourseHoldsTheStartBack) {
    openWith({{"xp", 1000}});
    EXPECT_FALSE(app->showsImage("help_icon"));
    app->tapInRow(Texts::RESEARCH_1_1, "Research");
    app->settle();
    EXPECT_TRUE(shell().hasMark());
    EXPECT_FALSE(data().researchActive);

    // The experience is back at 52,000 here, so it is the running course alone that holds the
    // research back.
    openWith({{"eduType", "b"}, {"eduLevel", 1}, {"eduActive", true}, {"eduReadyTime", Saves::NOW + 10}});
    EXPECT_TRUE(app->showsImage("help_icon"));
    app->tapInRow(Texts::RESEARCH_1_1, "Research");
    app->settle();
    EXPECT_TRUE(app->showsText("You need to finish studing first."));
    EXPECT_FALSE(data().researchActive);

    app->tapImage("close_button");
    // The course ends 10 seconds after the start, and 10,000 ms carry the clock past that.
    app->advance(10'000);
    EXPECT_FALSE(app->showsImage("help_icon"));
    app->tapInRow(Texts::RESEARCH_1_1, "Research");
    EXPECT_TRUE(data().researchActive);
    EXPECT_NEAR(Wait::RESEARCH.secondsLeft(), 3 * 3600, 0.1);
}

TEST_F(ResearchPage, TheFirstPrizeIsBookedOnceAndUnlocksTheStaffPage) {
    claim("a", 0);
    EXPECT_TRUE(app->showsTextWith("You discovered an extra worker slot. (x1)"));
    EXPECT_EQ(app->audio.timesPlayed("victory"), 1);
    EXPECT_EQ(std::ranges::count(game().progress().tasks(), TaskType::RESEARCH_READY, &Task::type), 0);
    // A tap beside the popup must not book the prize, so the worker slot and the staff page stay
    // closed.
    app->tap({5, 400});
    app->settle();
    EXPECT_EQ(data().workerSlot, 0);
    EXPECT_FALSE(shell().currentScreen()->isSectionAvailable(1));

    // The spot is remembered because the button may be gone after the first tap. The second tap on
    // it must not book the prize twice, which would show as two slots.
    const Point ok = app->whereIsText("OK");
    app->tap(ok);
    app->tap(ok);
    app->advance(2000);
    EXPECT_EQ(data().workerSlot, 1);
    EXPECT_EQ(data().companyLevel, 1);
    EXPECT_FALSE(data().researchActive || data().researchFinished);

    shell().removeMark();
    app->settle();
    app->tapText("Office");
    app->settle();
    EXPECT_TRUE(app->showsText("Managers (0 / 0)\nWorkers (0 / 1)"));
}

TEST_F(ResearchPage, ThePrizeIsBookedAfterTheBackKeyHasRemovedTheRow) {
    claim("a", 2);
    // The popup outlives the page it was opened from, so confirming it must work without the row
    // that was tapped.
    app->closeScreen();
    ASSERT_EQ(app->openBuilding(), BuildingId::NONE);
    EXPECT_TRUE(app->showsTextWith("You discovered $100k"));
    const double before = data().cash();
    app->tapText("OK");
    EXPECT_NEAR(data().cash(), before + 100'000, 10);
    EXPECT_EQ(data().companyLevel, 3);
}

TEST_F(ResearchPage, EachForkOffersItsTwoBranchesAndKeepsTheChosenOne) {
    struct Fork {
        const char* from;
        const std::string &chosen, &passedOver, &next;
        CompanyType branch;
    };
    for (const Fork& fork :
         {Fork{"a", Texts::RESEARCH_2B_1, Texts::RESEARCH_2A_1, Texts::RESEARCH_2B_2, CompanyType::TEAM},
          Fork{"b", Texts::RESEARCH_3B_1, Texts::RESEARCH_3A_1, Texts::RESEARCH_3B_2, CompanyType::NEUTRAL},
          Fork{"c", Texts::RESEARCH_3C_1, Texts::RESEARCH_3B_1, Texts::RESEARCH_3C_2,
               CompanyType::TEAM_ADVANCED}}) {
        SCOPED_TRACE(fork.from);
        // Confirming raises level 2 to 3, where the branch is complete: one finished row remains
        // and two branches are on offer.
        claim(fork.from, 2);
        app->tapText("OK");
        app->advance(2000);
        EXPECT_EQ(app->findText("Finished").size(), 1u);
        EXPECT_EQ(app->findText("Choose").size(), 2u);
        EXPECT_TRUE(app->showsText(fork.passedOver));

        app->tapInRow(fork.chosen, "Choose");
        app->advance(2000);
        EXPECT_EQ(data().companyType, fork.branch);
        EXPECT_EQ(data().companyLevel, 0);
        // Choosing also sets the research going, as "Finish now!" appears without a tap on
        // "Research".
        EXPECT_TRUE(app->showsText(fork.next) && app->showsText("Finish now!"));
        EXPECT_FALSE(app->showsText(fork.passedOver));
    }
}

TEST_F(ResearchPage, TheRowsThatAreSlidingAwayTakeNoTaps) {
    openWith({{"companyLevel", 3}});
    // The spots are taken before the choice, because the rows move after it. No time passes
    // between the taps, so they land while the rows are still sliding.
    const Point finished = app->whereIsText("Finished");
    const Point otherBranch = app->whereIsText("Choose", 1);
    app->tapText("Choose");
    const CompanyType chosen = data().companyType;
    // If the first tap had chosen nothing, the comparisons below would hold without proving
    // anything.
    ASSERT_NE(chosen, CompanyType::BASIC);
    for (const Point row : {otherBranch, finished}) {
        app->tap(row);
        EXPECT_EQ(data().companyType, chosen);
    }
}

// After the last prize, 1000 gems, no new branch is checked for, just the three finished rows.
TEST_F(ResearchPage, TheLastResearchLeavesThreeFinishedRows) {
    claim("e", 2);
    const int gems = data().credits;
    app->tapText("OK");
    app->advance(2000);
    EXPECT_EQ(data().credits, gems + 1000);
    EXPECT_EQ(app->findText("Finished").size(), 3u);
}

} // namespace
} // namespace brisfolk
