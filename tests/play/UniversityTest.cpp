/*
 * Plays the university's screen from enrolment to the choice of a branch. Each test opens it on a
 * settled record with a few fields changed, taps the buttons by their texts, and checks both the
 * saved education fields and the rows on show. Courses end by moving the clock past their ready
 * time.
 */
#include "core/managers/Wait.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

class University : public GameTest {
protected:
    void openWith(const Json& changes = Json::object()) {
        start(Saves::settled(changes));
        app->open(BuildingId::UNIVERSITY);
    }
};

TEST_F(University, EnrolsForFreeAndTheCourseEndsBehindAClosedScreen) {
    openWith();
    EXPECT_THAT(app->analyticsLog->takeCalls(), ::testing::Contains("screen SchoolSection"));
    EXPECT_EQ(app->findText("Graduated").size(), 2u);
    app->tapText("Start");
    EXPECT_FALSE(data().eduActive) << "college is not open yet";

    app->tapText("Enroll");
    EXPECT_TRUE(data().eduActive);
    EXPECT_EQ(data().eduLevel, 3);
    // The course lasts 360 seconds, so the 361 seconds skipped below end it while the screen is
    // closed.
    EXPECT_NEAR(Wait::COURSE.secondsLeft(), 360, 0.1);
    EXPECT_EQ(data().expances, 0);

    app->closeScreen();
    app->fastForward(361'000);
    app->open(BuildingId::UNIVERSITY);
    EXPECT_EQ(app->findText("Graduated").size(), 3u);
    EXPECT_TRUE(app->showsText("Enroll"));
}

TEST_F(University, AResearchOrTheWrongJobHoldsTheEnrolmentBack) {
    const Json wrongJob = {{"position", "a|1|0"}};
    // The ready time is a second past but the flag is still set, so it is the flag that blocks.
    // The wrong job is merged in as well, which shows that research is the reason given when both
    // apply.
    Json research = {{"researchActive", true}, {"researchReadyTime", Saves::NOW - 1}};
    research.update(wrongJob);
    for (const auto& [changes, reason] : {std::pair{wrongJob, "Find the job right for your education first."},
                                          std::pair{research, "You need to finish research first."}}) {
        openWith(changes);
        EXPECT_TRUE(app->showsImage("help_icon"));
        app->tapText("Enroll");
        app->settle();
        EXPECT_TRUE(app->showsText(reason)) << reason;
        // Enrolling would have raised the level to 3, as in the test above.
        EXPECT_EQ(data().eduLevel, 2);
    }

    openWith({{"position", ""}, {"salary", 0}});
    app->tapText("Enroll");
    EXPECT_TRUE(data().eduActive) << "no job is no obstacle";
}

TEST_F(University, CollegeLeadsToTheBranchesAndTheChoiceToOneOfThem) {
    openWith({{"position", "a|4|0"}, {"eduLevel", 4}, {"eduActive", true}, {"eduReadyTime", Saves::NOW + 5}});
    app->advance(6000);
    EXPECT_FALSE(app->showsText(Texts::HIGH_SCHOOL));
    EXPECT_TRUE(app->showsText(Texts::COLLEGE) && app->showsText(Texts::UNIVERSITY_LAW_DESC));
    EXPECT_EQ(app->findText("Choose").size(), 4u);

    app->tapInRow(Texts::UNIVERSITY_ECONOMY, "Choose");
    app->advance(2000);
    EXPECT_EQ(data().eduType, EducationType::ECONOMY);
    // The level counts anew within the branch: it was 4 at college and is 1 here.
    EXPECT_EQ(data().eduLevel, 1);
    EXPECT_FALSE(app->showsText(Texts::COLLEGE) || app->showsText(Texts::UNIVERSITY_LAW));
    // A smaller y is higher up, so the branch's heading stands above its first course.
    EXPECT_LT(app->whereIsText(Texts::UNIVERSITY_ECONOMY).y, app->whereIsText(Texts::UNIVERSITY_ECONOMY_1).y);

    app->tapText("Finish now!");
    EXPECT_FALSE(data().eduActive) << "the new rows take taps";
}

} // namespace
} // namespace brisfolk
