/*
 * Walks through the tutorial, whose place is the progress number in the record. Data changes such
 * as a job, a course or a purchase move it on, and so do screens that open, turn or close in the
 * fake views. The manager answers with a task in the list and a mark on the screen. Some steps
 * wait for a screen to be closed, so the order of open, change and close in each test matters. The
 * first test goes the whole way, and the others pick single steps, restarts and repeated events.
 */
#include "core/data/Texts.h"
#include "core/managers/progress/ProgressTest.h"

namespace brisfolk {
namespace {

using enum BuildingId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TutorialTest : public ProgressTest {
protected:
    static int step() { return data().progress; }

    static void claimChallenges() {
        // Works on a copy and sets it through the player, because the manager moves on only when
        // the change is announced. States other than reached stay as they are.
        ChallengeStates states = data().challenges;
        for (auto& group : states)
            std::ranges::replace(group, ChallengeState::REACHED, ChallengeState::CLAIMED);
        player().setAndChange({set(&Data::challenges, states)});
    }
};

TEST_F(TutorialTest, LeadsFromTheFirstJobToTheLottery) {
    start();
    EXPECT_THAT(tasks(), ElementsAre(Task::GET_FIRST_JOB));
    player().setNewJob("a|0|0", 0.18, 50);
    EXPECT_EQ(step(), 1);
    EXPECT_THAT(tasks(), IsEmpty());
    player().work();
    EXPECT_THAT(tasks(), ElementsAre(Task::EARN_20_DOLLARS));
    // One cent short of the 20 dollars: the step stays at 2.
    player().setAndChange({set(&Data::cash, 19.99)});
    EXPECT_EQ(step(), 2);
    player().setAndChange({set(&Data::cash, 20)});
    EXPECT_THAT(tasks(), ElementsAre(Task::FINISH_PRIMARY_SCHOOL));
    EXPECT_FALSE(views.hasMark());

    views.open(UNIVERSITY);
    startCourse(1);
    EXPECT_EQ(step(), 3);
    // The course ends while the university is open, so the step waits at 3 with the close button
    // marked and moves to 4 when the screen closes.
    finishCourse();
    EXPECT_THAT(tasks(), ElementsAre(Task::GET_LEVEL_2_JOB));
    EXPECT_TRUE(views.marks(FakeViews::CLOSE_BUTTON));
    views.close();
    EXPECT_EQ(step(), 4);
    player().setNewJob("a|1|0", 0.22, 50);
    EXPECT_THAT(tasks(), ElementsAre(Task::FINISH_SECONDARY_SCHOOL));

    views.open(UNIVERSITY);
    startCourse(2);
    finishCourse();
    // The second course is done, but the shop task comes only after the screen has closed.
    EXPECT_EQ(step(), 6);
    EXPECT_TRUE(views.marks(FakeViews::CLOSE_BUTTON));
    views.close();
    EXPECT_THAT(tasks(), ElementsAre(Task::BUY_PRESTIGE_ITEM));

    views.open(SHOP);
    player().setAndChange({set(&Data::tops, 1), set(&Data::itemTop, 1)}, {add(&Data::cash, -20)});
    // The purchase also raised the prestige cost. Its message is dismissed so that the list below
    // holds the tutorial's task alone.
    progress->removeTaskByType(Task::PRESTIGE_RAISED);
    views.close();
    EXPECT_THAT(tasks(), ElementsAre(Task::GET_LEVEL_3_JOB));
    player().setNewJob("a|2|0", 0.29, 50);
    EXPECT_THAT(tasks(), ElementsAre(Task::BUY_INVESTMENT, Task::EDUCATION_AVAILABLE));
    progress->removeTaskByType(Task::EDUCATION_AVAILABLE);

    views.open(BANK, 1);
    player().setAndChange({set(&Data::investments, {1})});
    EXPECT_THAT(tasks(), ElementsAre(Task::DISCOVER_LOANS));
    EXPECT_FALSE(views.hasMark());
    // The loans are on section 2. Until the player turns there, no mark is shown.
    views.turnTo(2);
    EXPECT_TRUE(views.marks(FakeViews::CLOSE_BUTTON, Texts::INSTRUCTION_LOAN));
    views.close();
    EXPECT_THAT(tasks(), ElementsAre(Task::BUY_SECURITIES));

    views.open(STOCK);
    // Two shares, so that the first sale leaves one. The selling task stands until the second
    // sale, which brings up the close button.
    player().buySecurities(0, 2, 1);
    EXPECT_TRUE(views.marks(FakeViews::STOCK_INDICATOR, Texts::INSTRUCTION_STOCK));
    player().sellSecurities(0, 1, 1);
    EXPECT_THAT(tasks(), ElementsAre(Task::SELL_SECURITIES));
    player().sellSecurities(0, 1, 1);
    EXPECT_TRUE(views.marks(FakeViews::CLOSE_BUTTON));
    views.close();
    EXPECT_THAT(tasks(), ElementsAre(Task::DISCOVER_HOF));

    views.open(HOF, 1);
    ASSERT_TRUE(views.marks(FakeViews::NOWHERE, Texts::INSTRUCTION_HOF));
    // tapMark() takes the mark away and answers its callback; running that callback brings the
    // next hint.
    views.tapMark()();
    EXPECT_TRUE(views.marks(FakeViews::FIRST_TAB, Texts::INSTRUCTION_CHALLENGES));
    views.turnTo(0);
    EXPECT_FALSE(views.hasMark());
    claimChallenges();
    EXPECT_THAT(tasks(), IsEmpty());
    EXPECT_TRUE(views.marks(FakeViews::AVATAR, Texts::INSTRUCTION_SUMMARY));

    views.close();
    // Visiting another building does not complete this step. Closing the settings does, and takes
    // it from 15 to 17.
    views.open(BANK);
    views.close();
    views.open(SETTINGS);
    EXPECT_EQ(step(), 15);
    views.close();
    EXPECT_EQ(step(), 17);
    views.pressContinue();
    views.open(BANK);
    // Reads the stored record, so the end of the tutorial has to be saved as well as reached.
    EXPECT_EQ(savedRecord()["progress"], 18);
}

TEST_F(TutorialTest, ASavedStepComesBackWithItsTaskAndPointsOutOfTheWrongScreen) {
    const struct {
        int step;
        TaskType task;
        BuildingId building;
    } cases[] = {
        {3, Task::FINISH_PRIMARY_SCHOOL, UNIVERSITY},
        {4, Task::GET_LEVEL_2_JOB, EMPLOYMENT_OFFICE},
        {5, Task::FINISH_SECONDARY_SCHOOL, UNIVERSITY},
        {8, Task::GET_LEVEL_3_JOB, EMPLOYMENT_OFFICE},
        {9, Task::BUY_INVESTMENT, BANK},
    };
    for (const auto& [saved, task, building] : cases) {
        for (const BuildingId open : {building, OFFICE}) {
            // The old manager must be gone before the screen opens, or it would react to the
            // opening and might move its step.
            progress.reset();
            views.open(open);
            start({{"progress", saved}});
            // The tutorial's task is the last one, since other tasks may stand before it.
            EXPECT_EQ(progress->tasks().back().type, task);
            EXPECT_EQ(progress->tasks().back().location, building);
            EXPECT_EQ(views.marks(FakeViews::CLOSE_BUTTON), open != building) << saved;
        }
    }
}

TEST_F(TutorialTest, WithNoScreenToLeaveTheShopStepFollowsAtOnce) {
    // Step 6 waits for the player to leave a screen. With none open, nothing would ever end the
    // wait, so the start moves straight on to 7.
    start({{"progress", 6}});
    EXPECT_EQ(step(), 7);
    EXPECT_TRUE(has(Task::BUY_PRESTIGE_ITEM));
}

TEST_F(TutorialTest, OnlyClosingTheBankEndsTheLoansStepAndOnlyOnce) {
    start({{"progress", 10}});
    for (const BuildingId building : {UNIVERSITY, SHOP}) {
        // The same section number as the loans, but in other buildings, so neither the visit nor
        // its end may count.
        views.open(building, 2);
        views.close();
    }
    EXPECT_EQ(step(), 10);
    views.open(BANK, 2);
    EXPECT_TRUE(views.marks(FakeViews::CLOSE_BUTTON, Texts::INSTRUCTION_LOAN));
    views.close();
    EXPECT_EQ(step(), 11);

    // A second visit to the loans finds the step done: no mark, and closing changes nothing.
    views.open(BANK, 2);
    EXPECT_FALSE(views.hasMark());
    views.close();
    EXPECT_EQ(step(), 11);
}

TEST_F(TutorialTest, WithNothingToClaimTheChallengesStepIsSkippedInOneChange) {
    start({{"progress", 13}});
    hear(data(), changed(&Data::progress));
    views.open(HOF);
    // Keeps the callback back, as the real mark runs it a moment later. Announcing the challenges
    // unchanged brings the mark up again meanwhile, so two callbacks are waiting.
    const auto first = views.tapMark();
    player().setAndChange({set(&Data::challenges, data().challenges)});
    const auto second = views.tapMark();
    first();
    second();
    // The first callback goes from 13 to 15 in one change, as no challenge is waiting to be
    // claimed. The second must find the step done and change nothing.
    EXPECT_EQ(step(), 15);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TutorialTest, TheChallengesHintReturnsEachTimeTheHallOfFameOpens) {
    // The cash reaches a challenge, so there is something to claim and the step is not skipped.
    start({{"progress", 14}, {"cash", 1000}});
    for (int visit = 0; visit < 2; ++visit) {
        views.open(BANK);
        EXPECT_FALSE(views.hasMark());
        views.close();
        views.open(HOF, 1);
        EXPECT_TRUE(views.marks(FakeViews::FIRST_TAB, Texts::INSTRUCTION_CHALLENGES));
        views.close();
    }
    views.open(HOF, 0);
    EXPECT_FALSE(views.hasMark()) << "nothing could dismiss it on the page that it points to";
    views.close();
    views.open(HOF, 1);
    EXPECT_TRUE(views.hasMark());
    EXPECT_EQ(step(), 14);
}

TEST_F(TutorialTest, OnlyTheSecondLifeIsToldOfTheHistory) {
    for (const int generation : {0, 1, 2}) {
        start({{"progress", 18}, {"generation", generation}});
        // Closing a screen is what brings the history task, and only generation 1 gets it; the
        // first and the third life stay at 18.
        views.close();
        EXPECT_EQ(step(), generation == 1 ? 20 : 18);
        EXPECT_EQ(has(Task::DISCOVER_HISTORY), generation == 1);
    }
}

} // namespace
} // namespace brisfolk
