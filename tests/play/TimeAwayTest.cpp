/*
 * Checks that waits, income and notices come out right after the game was closed, minimised or
 * reloaded. Saves are built with times relative to a fixed present, a stretch of time is let pass,
 * and then the record, the screen and the pending notices are compared with the expected result.
 * Closed time is given in seconds, while the helpers for minimised and running time take
 * milliseconds, hence the factors of 1000. A reopened game is booted anew from its record, so
 * values are read again after each return.
 */
#include "core/managers/career/CV.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/LocalSettings.h"
#include "core/utils/NumParser.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 3600;

/// Waits that run on the game clock, whether the game is running, minimised or closed.
class TimeAway : public GameTest {
protected:
    // A worker in the middle of a job: 500 is what the claim pays, and the job ends the given
    // number of seconds after the save's present.
    Json worker(double secondsLeft) {
        return {{"name", "Ann"},
                {"loss", 0.01},
                {"income", 72},
                {"time", 60},
                {"readyTime", Saves::NOW + secondsLeft},
                {"currentIncome", 500},
                {"currentTime", 3600}};
    }
};

TEST_F(TimeAway, ACourseOrAResearchThatEndsWhileTheGameIsAwayIsOverOnItsReturn) {
    const struct {
        Json running;
        BuildingId building;
        const char* labelAfter;
    } cases[] = {
        {{{"eduActive", true}, {"eduLevel", 3}, {"eduReadyTime", Saves::NOW + 600}},
         BuildingId::UNIVERSITY,
         "Graduated"},
        {{{"eduLevel", 4},
          {"xp", 52'000},
          {"cash", 1e6},
          {"researchActive", true},
          {"researchReadyTime", Saves::NOW + 600}},
         BuildingId::OFFICE,
         "Claim reward"},
    };
    // Each case is played twice, first with the game closed and then with its page open and the
    // game minimised. The hour away outlasts the 600 seconds either wait has left.
    for (const auto& [running, building, labelAfter] : cases) {
        SCOPED_TRACE(labelAfter);
        start(Saves::settled(running));
        reopenAfter(HOUR);
        EXPECT_FALSE(data().eduActive);
        // One check serves both cases: the course has no research running, and a research that is
        // still active must be marked as finished.
        EXPECT_EQ(data().researchFinished, data().researchActive);
        // A wait that is over must leave no notice behind.
        EXPECT_FALSE(app->notifications->pending.contains(3) || app->notifications->pending.contains(4));

        app->open(building);
        EXPECT_FALSE(app->showsText("Finish now!"));
        EXPECT_TRUE(app->showsText(labelAfter));
        EXPECT_TRUE(app->showsText(NumParser::timeSpan(0)));

        // And on its open page, while the game is minimised.
        start(Saves::settled(running));
        app->open(building);
        EXPECT_TRUE(app->showsText("Finish now!"));
        app->leaveFor(HOUR * 1000);
        EXPECT_FALSE(data().eduActive);
        EXPECT_EQ(data().researchFinished, data().researchActive);
        EXPECT_FALSE(app->showsText("Finish now!"));
        EXPECT_TRUE(app->showsText(labelAfter));
    }
}

TEST_F(TimeAway, AJobThatEndsWhileTheGameIsMinimisedIsClaimedOnReturn) {
    start(Saves::settled(
        {{"eduLevel", 4}, {"companyLevel", 1}, {"workerSlot", 1}, {"workers", {worker(100)}}}));
    app->open(BuildingId::OFFICE, 2);
    EXPECT_TRUE(app->showsText("Working..."));
    // 200 seconds away against 100 left on the job. The cash is read after the return, so that
    // what the absence itself brought stays out of the difference.
    app->leaveFor(200'000);
    const double cash = data().cash();
    app->tapText("Claim");
    EXPECT_NEAR(data().cash() - cash, 500, 0.1);
    // Zero marks the worker as free again.
    EXPECT_EQ(data().workers.at(0).readyTime, 0);
}

TEST_F(TimeAway, CandidatesLeaveWhileTheGameIsClosedAndTheNextWindowBringsANewBatch) {
    const CV boss{
        .id = 0, .name = "Max", .loss = 2, .skills = {ManagerSkill{1}, ManagerSkill{3}}, .params = {5, 1}};
    const CV ann{.id = 1, .name = "Ann", .loss = 0.5, .time = 60, .income = 2700};
    const CV bob{.id = 2, .name = "Bob", .loss = 0.4, .time = 60, .income = 5400};
    const CV cat{.id = 3, .name = "Cat", .loss = 0.3, .time = 60, .income = 1800};
    // Candidates live in the local settings and not in the record, so they have to be planted
    // before the game boots and reads them.
    startWith({.record = Saves::late({{"workers", Json::array()}, {"managers", Json::array()}}),
               .beforeBoot = [&](StageHarness&) {
                   LocalSettings::setproperty(LocalSettings::CVS, encodeCVs({boss, ann, bob, cat}));
                   LocalSettings::setproperty(LocalSettings::CVS_TIME, Saves::NOW);
               }});
    // Asks the current game each time and returns a copy, because a reopening replaces the batch.
    const auto batch = [] { return game().jobsAndEducation().getCVs(); };

    // Four may stay for two hours, and three for the two after.
    reopenAfter(2 * HOUR - MINUTE);
    // One minute short of two hours all four are still there.
    EXPECT_EQ(batch(), (std::vector{boss, ann, bob, cat}));
    reopenAfter(2 * MINUTE);
    // Two minutes later the batch is 2:01 hours old, so only three may stay, and the manager is
    // the one who leaves.
    EXPECT_EQ(batch(), (std::vector{ann, bob, cat}));
    app->open(BuildingId::EMPLOYMENT_OFFICE, 2);
    EXPECT_FALSE(app->showsText("Max "));
    EXPECT_TRUE(app->showsText("Ann **"));

    // The game clock's window of four hours that the batch was made in ends three hours after it.
    reopenAfter(HOUR);
    // The age is now 3:01 hours, past the end of the window, so a full batch of six replaces the
    // old one.
    EXPECT_EQ(batch().size(), 6U);
    EXPECT_EQ(std::ranges::count(batch(), ann), 0);
}

TEST_F(TimeAway, ANegativeIncomeIsTakenFromCashForTheAbsenceAndMayEndTheLife) {
    // A loan that costs more than the investment earns.
    const auto borrower = [](double away) {
        const Json loan = {{"id", 0}, {"value", 400}, {"loss", 0.5}};
        return Saves::settled({{"loans", Json::array({loan})},
                               {"saveTime", Saves::NOW - away},
                               {"initTime", Saves::NOW - away - HOUR}});
    };
    // A start without absence gives the income, the expenses and the debt limit that the cases
    // below are measured against.
    start(borrower(0));
    const double income = player().getPassiveIncome();
    ASSERT_LT(income, 0);
    const double expances = data().expances;
    const double limit = player().getMaxDebt();

    // A save from the future and an absence of 59 seconds cost nothing. A thousand seconds cost a
    // thousand times the income, which is negative, so the cash falls below its initial 1000.
    const struct { double away, cash; } cases[] = {{-HOUR, 1000}, {59, 1000}, {1000, 1000 + 1000 * income}};
    for (const auto& [away, cash] : cases) {
        SCOPED_TRACE(away);
        start(borrower(away));
        EXPECT_NEAR(data().cash(), cash, 0.5) << "and a second of play";
        // What the cash loses has to appear among the expenses, so that both records tell the same
        // sum.
        EXPECT_NEAR(data().expances - expances, 1000 - cash, 0.05);
        EXPECT_TRUE(player().isTimerActive());
    }

    // A long pause ends the life soon after the return.
    start(borrower(0));
    app->leaveFor(2 * HOUR * 1000);
    // The whole loss of two hours is taken at once on return, even beyond the debt limit; the
    // bankruptcy follows within the next ten seconds.
    EXPECT_NEAR(data().cash(), 1000 + 2 * HOUR * income, 1);
    app->advance(10'000);
    EXPECT_EQ(app->findText(Texts::POPUP_RESTART_BANKRUPT).size(), 1U);

    // It was left an hour old, with $1000.
    start(borrower(2 * HOUR));
    // After a closed absence the life is already over at boot, so its timer must not run.
    EXPECT_FALSE(player().isTimerActive());
    // Age in minutes at which the cash met the limit: 60 before the save, then the way from 1000
    // down to the limit at the rate of the loss. With a limit of -500 and an income of -0.25 a
    // second that would be 1500 / 0.25 = 6000 seconds, or 100 minutes, giving 160.
    const double brokeAt = 60 + (1000 - limit) / -income / 60;
    EXPECT_TRUE(app->showsTextWith("after\n" + NumParser::parseTime(std::round(brokeAt)) + "\n"))
        << ::testing::PrintToString(app->visibleTexts());
}

TEST_F(TimeAway, AChallengeDeadlineRunsOnWhileTheGameIsClosed) {
    // $1000 within the first hour; the account holds what takes the cash there.
    const Json newcomer = Saves::newcomer(
        {{"progress", 18}, {"cash", 500}, {"offlineIncome", 600}, {"accountCapacityLevel", 2}});
    // Half an hour away is inside the challenge's first hour and 70 minutes is past it; the money
    // is enough both times, so the deadline alone decides.
    for (const auto& [away, reached] :
         {std::pair{30 * MINUTE, ChallengeState::REACHED}, std::pair{70 * MINUTE, ChallengeState::OPEN}}) {
        SCOPED_TRACE(away);
        start(newcomer);
        EXPECT_EQ(data().challenges[0][0], ChallengeState::OPEN);
        reopenAfter(away);
        app->open(BuildingId::BANK, 1);
        app->tapText("Collect");
        // The 500 in cash and the 600 already in the account are over 1000 even before the absence
        // adds to them.
        EXPECT_GT(data().cash(), 1000);
        EXPECT_EQ(data().challenges[0][0], reached);
    }
}

TEST_F(TimeAway, WithoutServerTimeAPauseIsMeasuredOnTheGameClockWhateverTheDeviceClockDoes) {
    for (const double jump : {-10 * HOUR, 10 * HOUR}) {
        SCOPED_TRACE(jump);
        startWith({.record = Saves::settled(),
                   .beforeBoot = [](StageHarness& machine) { machine.http.scripted.push_back({}); }});
        const double income = player().getPassiveIncome();
        // Moves only the device clock, by ten hours back or forth. The income must still be that
        // of the 120 seconds spent away.
        app->time.wallClockAtStart += jump * 1000;
        app->leaveFor(120'000);
        EXPECT_NEAR(data().offlineIncome, 120 * income, 0.1);
    }
}

TEST_F(TimeAway, ALanguageSwitchKeepsTheNoticesOfWhatIsRunning) {
    start(Saves::settled({{"eduActive", true},
                          {"eduLevel", 3},
                          {"eduReadyTime", Saves::NOW + 600},
                          {"workerSlot", 1},
                          {"workers", {worker(900)}}}));
    // The reload must set the notices again for waits that are already running.
    shell().reload();
    app->settle();
    const auto& pending = app->notifications->pending;
    ASSERT_TRUE(pending.contains(3) && pending.contains(5));
    // The delay is counted from the reload, so up to four seconds of starting and settling may be
    // missing from the 600. The worker's notice has the same margin.
    EXPECT_NEAR(pending.at(3).delay, 598, 2);
    EXPECT_NEAR(pending.at(5).delay, 898, 2);
}

TEST_F(TimeAway, TheNoticesOfAFullAccountAndOfAFreeTicketCountFromTheClose) {
    start(Saves::settled());
    const double income = player().getPassiveIncome();
    const double capacity = player().getOfflineAccountFreeSpace();
    ASSERT_GT(income, 0);
    const int lotteries = data().lotteries;
    // Cleared so that the notices checked below can only be ones set afterwards. The hour played
    // then shows that their delays count from the close and not from the start.
    app->notifications->pending.clear();
    app->fastForward(HOUR * 1000);
    app->quit();

    const auto& pending = app->notifications->pending;
    ASSERT_TRUE(pending.contains(1) && pending.contains(7));
    // Whole seconds until the income fills the free space: a space of 1000 at 0.3 a second would
    // give 3333.
    EXPECT_EQ(pending.at(1).delay, std::trunc(capacity / income));
    // Returns at the very second the ticket is due. By then the account is full as well and holds
    // its capacity, no more.
    killAndReopenAfter(pending.at(7).delay);
    EXPECT_EQ(data().lotteries, lotteries + 1);
    EXPECT_EQ(data().offlineIncome, capacity);

    // Emptying the account brings its notice back; the loan then turns the income into a loss, and
    // the close must withdraw it.
    player().setAndChange({set(&Data::offlineIncome, 0.0)});
    ASSERT_TRUE(app->notifications->pending.contains(1));
    player().setAndChange({set(&Data::loans, std::vector<Loan>{{.id = 0, .value = 400, .loss = 0.5}})});
    app->quit();
    EXPECT_FALSE(app->notifications->pending.contains(1)) << "a loss fills no account";
}

// Nothing of the map's stack is saved: a reopened game tells again what the record still shows, and forgets
// the notices of what happened in the last visit.
TEST_F(TimeAway, OnReturnTheMapTellsAgainOnlyWhatTheRecordStillShows) {
    start(Saves::settled({{"investments", {9, 0, 0, 0, 0, 0, 0, 0}},
                          {"workerSlot", 1},
                          {"workers", {worker(900)}},
                          {"loans", {{{"id", 0}, {"value", 400}, {"loss", 0.01}}}}}));
    // A prestige gain and a level gained in this visit, which the next visit must not report
    // again.
    player().setAndChange({set(&Data::tops, data().tops + 1)}, {add(&Data::xp, 1000)});
    // Collects the types into a list of its own, since the tasks belong to the game that is
    // running at the time of the call.
    const auto types = [] {
        std::vector<TaskType> types;
        for (const Task& task : game().progress().tasks())
            types.push_back(task.type);
        return types;
    };
    ASSERT_THAT(types(), ::testing::IsSupersetOf({Task::LEVEL_UP, Task::PRESTIGE_RAISED, Task::ACTIVE_LOAN}));

    reopenAfter(HOUR);
    // The level and the prestige notices are gone. The worker had 900 seconds left and is ready
    // after the hour, and the loan is told again because the record still holds it.
    EXPECT_THAT(types(), ::testing::UnorderedElementsAre(Task::EDUCATION_AVAILABLE, Task::WORKER_READY,
                                                         Task::ACTIVE_LOAN, Task::OFFLINE_INCOME));
    for (const Task& task : game().progress().tasks())
        EXPECT_TRUE(app->showsText(task.desc)) << task.desc;
}

} // namespace
} // namespace brisfolk
