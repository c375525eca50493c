/*
 * Checks when the manager adds, replaces and withdraws the tasks in the player's list, and the
 * words they carry. Most tests start late in the tutorial, so that its own tasks stay out of the
 * way, then change the data and read the list through tasks(), textOf() or has(). Dismissing a
 * task goes through the same removal calls that a player's tap would need, and some tasks start
 * counting afresh after it.
 */
#include "core/managers/progress/ProgressTest.h"

namespace brisfolk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TasksTest = ProgressTest;

TEST_F(TasksTest, ARepeatedTaskIsIgnoredButANewLevelReplacesTheLast) {
    start({{"progress", 11}});
    hear(*progress, TaskEvent::ADDED);
    hear(*progress, TaskEvent::REMOVED);
    progress->freeLottery();
    progress->freeLottery();
    // No such task is listed, so this must announce nothing: the one event below is the first
    // lottery.
    progress->removeTaskByType(Task::NEW_CVS);
    EXPECT_THAT(heard, ElementsAre("addedTask"));

    gain(&Data::xp, 320);
    // A copy, because the next level removes this task from the list.
    const Task first = progress->tasks().back();
    heard.clear();
    gain(&Data::xp, 640);
    EXPECT_THAT(heard, ElementsAre("removedTask", "addedTask"));
    // This task is already gone. Removing it again must not take the newer task of the same type
    // with it.
    progress->removeTask(first);
    EXPECT_EQ(textOf(Task::LEVEL_UP), "Level UP! Your life cost has increased by $0.02/s");

    // Both levels are lost in one change, so one message gives back both rises, 0.01 and 0.02.
    gain(&Data::xp, -960);
    EXPECT_EQ(textOf(Task::LEVEL_DOWN), "Level DOWN :( Your life cost has decreased by $0.03/s");
}

TEST_F(TasksTest, ATaskMayBeRemovedWhileItIsAnnounced) {
    start({{"progress", 11}});
    // The first listener removes the task while the second is still waiting for it. The second
    // must get an intact description, so the announcement cannot depend on the list's own entry.
    listener.addListener(*progress, TaskEvent::ADDED, [&](const Task& task) { progress->removeTask(task); });
    listener.addListener(*progress, TaskEvent::ADDED, [&](const Task& task) { heard.push_back(task.desc); });
    progress->freeLottery();
    EXPECT_THAT(heard, ElementsAre("You get a free lottery!"));
    EXPECT_FALSE(has(Task::FREE_LOTTERY));
}

TEST_F(TasksTest, ThePrestigeCostAddsUpUntilItIsDismissed) {
    start({{"progress", 18}});
    gain(&Data::tops, 1);
    gain(&Data::vehicle, 1);
    EXPECT_EQ(textOf(Task::PRESTIGE_RAISED), "Prestige has increased your life cost by $0.03/s");
    progress->removeTaskByType(Task::PRESTIGE_RAISED);
    // Dismissing the message restarts the sum, so this shows 0.01 and not 0.04.
    gain(&Data::bots, 1);
    EXPECT_EQ(textOf(Task::PRESTIGE_RAISED), "Prestige has increased your life cost by $0.01/s");
}

TEST_F(TasksTest, AJobIsAnnouncedOnceWhenThePenaltyEndsUnlessTheTutorialLeads) {
    const Json cleaner{{"position", "a|0|0"}, {"salary", 0.15}, {"eduLevel", 1}, {"xpPenalty", 1}};
    // The later starts name only a few members; the rest of this record carries over to them.
    start(cleaner);
    for (const int step : {2, 3, 8, 9, 10, 12, 13, 18}) {
        start({{"progress", step}, {"xpPenalty", 1}});
        EXPECT_FALSE(has(Task::BETTER_JOB_AVAILABLE));
        gain(&Data::xpPenalty, -1);
        // At steps 3, 8, 10 and 12 the penalty ends in silence because the tutorial is leading.
        EXPECT_EQ(has(Task::BETTER_JOB_AVAILABLE), step == 2 || step == 9 || step >= 13) << step;
    }
    EXPECT_EQ(textOf(Task::BETTER_JOB_AVAILABLE), "Better job is avaialable.");
    progress->removeTaskByType(Task::BETTER_JOB_AVAILABLE);
    // Announces a change of the penalty that leaves it at 0. Only its actual end may bring the
    // task back.
    gain(&Data::xpPenalty, 0);
    EXPECT_FALSE(has(Task::BETTER_JOB_AVAILABLE));

    // Without a salary there is nothing to be better than, so the text drops the word. At 0.5
    // nothing is offered.
    start({{"salary", 0}});
    EXPECT_EQ(textOf(Task::BETTER_JOB_AVAILABLE), "Job is avaialable.");
    start({{"salary", 0.5}});
    EXPECT_FALSE(has(Task::BETTER_JOB_AVAILABLE));
}

TEST_F(TasksTest, CoursesAndResearchesAreAnnouncedWhileNeitherRuns) {
    time.elapsed += 30 * 86'400'000.0; // Past every challenge.
    start({{"progress", 18}, {"xp", 2000}, {"eduLevel", 3}, {"position", "a|2|0"}, {"salary", 9}});
    EXPECT_THAT(tasks(), IsEmpty());
    // The new position makes the next course available; starting that course withdraws the offer,
    // and finishing it opens the company and the research.
    player().setNewJob("a|3|0", 9, 0);
    EXPECT_THAT(tasks(), ElementsAre(Task::EDUCATION_AVAILABLE));
    startCourse(4);
    EXPECT_THAT(tasks(), IsEmpty());
    finishCourse();
    EXPECT_THAT(tasks(), ElementsAre(Task::COMPANY_AVAILABLE, Task::RESEARCH_AVAILABLE));

    start({{"position", "a|4|0"}});
    EXPECT_THAT(tasks(), ElementsAre(Task::RESEARCH_AVAILABLE, Task::EDUCATION_AVAILABLE));
    // Setting both flags withdraws the course, keeps the research offer and adds the finished
    // research.
    player().setAndChange({set(&Data::researchActive, true), set(&Data::researchFinished, true)});
    EXPECT_THAT(tasks(), ElementsAre(Task::RESEARCH_AVAILABLE, Task::RESEARCH_READY));
}

TEST_F(TasksTest, WorkersAreAnnouncedFiveSecondsAfterTheyFinish) {
    start({{"progress", 18}});
    const auto busyFor = [](double seconds) { return Worker{.time = 120, .readyTime = now() + seconds}; };
    player().setAndChange({set(&Data::workers, {busyFor(200), Worker{.time = 120}, busyFor(100)})});
    // The nearest worker finishes at 100 seconds, so the task is due at 105, a millisecond after
    // this. The worker without a ready time is not counted, or the first text would be plural.
    advance(104'999);
    EXPECT_FALSE(has(Task::WORKER_READY));
    advance(1);
    EXPECT_EQ(textOf(Task::WORKER_READY), "Your worker is ready.");
    progress->removeTaskByType(Task::WORKER_READY);
    // Reaches 205 seconds, five after the other busy worker finishes, and now two are ready.
    advance(100'000);
    EXPECT_EQ(textOf(Task::WORKER_READY), "Your workers are ready.");
}

TEST_F(TasksTest, AFullBatchOfCandidatesIsAnnouncedToAnEmployer) {
    start({{"progress", 18}});
    game().jobsAndEducation().getCVs();
    // A worker slot makes the player an employer. Taking one candidate away then leaves the batch
    // incomplete, and only the refill is announced.
    data().workerSlot = 1;
    game().jobsAndEducation().removeCV(1);
    EXPECT_FALSE(has(Task::NEW_CVS));
    game().jobsAndEducation().getCVs(true);
    EXPECT_TRUE(has(Task::NEW_CVS));
}

TEST_F(TasksTest, TheBankIsMentionedAtTheStartUntilItIsSettled) {
    start({{"progress", 18}});
    // A loan taken during play is not mentioned; it takes the next start, with the loan in the
    // record, to bring the task.
    player().setAndChange({set(&Data::loans, {{.value = 1200}})});
    EXPECT_FALSE(has(Task::ACTIVE_LOAN));

    start({{"offlineIncome", 12.5}});
    // The text keeps the 12.5 from the start and does not follow later income.
    gain(&Data::offlineIncome, 50);
    EXPECT_EQ(textOf(Task::ACTIVE_LOAN), "You owe the bank $1.2k for a loan.");
    EXPECT_EQ(textOf(Task::OFFLINE_INCOME), "Your have $12.5 offline income.");
    player().setAndChange({set(&Data::loans, {}), set(&Data::offlineIncome, 0)});
    EXPECT_FALSE(has(Task::ACTIVE_LOAN) || has(Task::OFFLINE_INCOME));
}

} // namespace
} // namespace brisfolk
