/*
 * Plays the office's staff page: starting, claiming and paying jobs, firing workers and managers,
 * and the notification that goes with a running job. The saves are put together as JSON by the
 * builders below, and openWith starts a game on them and opens the office. The tests then tap the
 * rows and compare the page with the workers in the player's data. Several builders set times
 * relative to the save's own present, so a job can be running or already over when the page opens.
 */
#include "core/view/screens/Screen.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

// The id under which the tests look for the workers' notice among the pending ones.
constexpr int WORKER_NOTIFICATION = 5;

/// Costs a cent a second, and earns $72 in an hour's job.
Json idle(const char* name) {
    return {{"name", name}, {"loss", 0.01}, {"income", 72}, {"time", 60}, {"readyTime", 0}};
}

// A negative secondsLeft gives a job that is over but not yet claimed. The pay of 500 is unlike
// the 72 that the worker earns by default, so a claim that worked the pay out again would show.
Json working(const char* name, double secondsLeft) {
    Json worker = idle(name);
    worker.update({{"readyTime", Saves::NOW + secondsLeft}, {"currentIncome", 500}, {"currentTime", 3600}});
    return worker;
}

// The two lists belong together by position: the first parameter goes with the first skill.
Json manager(const std::vector<int>& skills, const std::vector<int>& params) {
    return {{"name", "Boss"}, {"loss", 0.02}, {"skills", skills}, {"params", params}};
}

class StaffPage : public GameTest {
protected:
    // The changes are laid over the defaults last, so a test can replace the three slots or add
    // managers. Section 2 is the staff page, and 0 leaves the choice of the page to the office.
    void openWith(const std::vector<Json>& workers, const Json& changes = Json::object(), int section = 2) {
        Json company = {{"eduLevel", 4}, {"companyLevel", 1}, {"workerSlot", 3}, {"workers", workers}};
        company.update(changes);
        start(Saves::settled(company));
        app->open(BuildingId::OFFICE, section);
    }
    // Gives the changes for openWith that add one manager together with the slot it needs.
    static Json managedBy(const Json& boss) {
        return {{"managerSlot", 1}, {"managers", Json::array({boss})}};
    }

    /// The button stands just left of the name.
    void askToFire(const std::string& title) {
        app->tap({27, app->whereIsText(title).y});
        app->settle();
    }

    static std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const Worker& worker : data().workers)
            all.push_back(worker.name);
        return all;
    }
};

TEST_F(StaffPage, AWorkerWorksAJobOnTheManagersTermsAndIsPaidOutOnTheClaim) {
    // With this manager the job grows from one hour to three. Three hours at 72 make 216, and 25
    // percent on top make the 270 that the row promises.
    openWith({idle("Ann")}, managedBy(manager({2, 4}, {2, 25})));
    EXPECT_TRUE(app->showsText("-$0.01/s   |   +$270") && app->showsText("3:00:00"));
    app->tapInRow("Ann ***", "Work");
    EXPECT_EQ(data().workers[0].currentIncome, 270);
    EXPECT_EQ(data().workers[0].currentTime, 3 * 3600);
    // One of the two texts is on Ann's row and the other on the manager's button.
    EXPECT_EQ(app->findText("Working...").size(), 2u);
    app->advance(2500);
    // Only the start of the time is compared, since the exact second depends on how the frames
    // fall.
    EXPECT_TRUE(app->showsTextWith("2:59:5"));

    app->fastForward(3 * 3600'000);
    // The balance is read after the jump, so the wages of those three hours do not blur the pay.
    const double before = data().cash();
    app->tapText("Claim");
    EXPECT_NEAR(data().cash(), before + 270, 0.1);
    // The whole record is compared: a claim must put the fields of the running job back to their
    // defaults and leave the worker's terms alone.
    EXPECT_EQ(data().workers[0], (Worker{.name = "Ann", .loss = 0.01, .income = 72, .time = 60}));
    EXPECT_TRUE(app->showsText("Work"));
}

TEST_F(StaffPage, AJobThatEndsOnThePageIsClaimedOnItsRowWhileTheManagerKeepsItsLook) {
    openWith({working("Ann", 3)}, managedBy(manager({1, 4}, {10, 50})));
    EXPECT_EQ(app->findText("Working...").size(), 2u);
    app->advance(4000);
    // Ann's row has gone over to the claim, and the one text left is the manager's. Its button
    // changes to starting all once she has been paid.
    EXPECT_EQ(app->findText("Working...").size(), 1u);
    EXPECT_TRUE(app->showsText("0:00:00"));

    // The pay was fixed when the job started, whoever has joined since.
    const double before = data().cash();
    app->tapInRow("Ann ***", "Claim");
    EXPECT_NEAR(data().cash(), before + 500, 0.1);
    EXPECT_TRUE(app->showsText("Start all") && app->showsText("Work"));
}

TEST_F(StaffPage, AFiredWorkerTakesTheirJobAlongUnpaidAndCostsNoMore) {
    openWith({working("Ann", -5), working("Bob", 900)});
    // A copy, because firing Ann moves Bob to another place in the list.
    const Worker bob = data().workers[1];
    const double before = data().cash();
    askToFire("Ann ***");
    app->tapText("Yes");
    app->settle();
    // Ann's job is over and worth 500. The tolerance leaves room for the running wages but not for
    // that pay.
    EXPECT_NEAR(data().cash(), before, 0.5);
    EXPECT_THAT(data().workers, ::testing::ElementsAre(bob));
    // One cent a second is Bob's wage alone; with Ann it was two.
    EXPECT_EQ(player().getEmplyeesLoss(), 0.01);
    EXPECT_FALSE(app->showsText("Claim"));
    EXPECT_TRUE(app->showsText("Working..."));
}

TEST_F(StaffPage, AManagerClaimsTheEndedJobsAndThenStartsTheIdleWorkers) {
    // The manager's skill adds one slot to the three, which makes room for the fourth worker.
    openWith({working("Ann", -5), working("Bob", 900), working("Cy", -9), idle("Di")},
             managedBy(manager({3}, {1})));
    const Worker busy = data().workers[1];
    const double before = data().cash();
    app->tapText("Claim all");
    // Two ended jobs at 500 each make 1000. Bob's is still running and pays nothing yet.
    EXPECT_NEAR(data().cash(), before + 1000, 0.1);
    EXPECT_EQ(app->findText("Work").size(), 3u);

    app->tapText("Start all");
    // Four workers and the manager's button. Bob was busy all along, and the comparison below
    // shows that his job was not started anew.
    EXPECT_EQ(app->findText("Working...").size(), 5u);
    EXPECT_EQ(data().workers[3].currentIncome, 72);
    EXPECT_EQ(data().workers[1], busy);
}

TEST_F(StaffPage, FiringAsksFirstAndTakesOneWorker) {
    openWith({idle("Ann"), idle("Bob"), idle("Cy")});
    // All three slots are taken, so this button leads nowhere and the page stays open for the next
    // step.
    app->tapText("Full");
    askToFire("Bob ***");
    EXPECT_TRUE(app->showsText("Do you want to fire Bob?"));
    app->tapImage("close_button");
    app->settle();
    EXPECT_EQ(data().workers.size(), 3u);

    askToFire("Bob ***");
    // Both taps go to the place found before the first one. The second must not fire another
    // worker, who by then has moved up in the list.
    const Point yes = app->whereIsText("Yes");
    app->tap(yes);
    app->tap(yes);
    app->settle();
    EXPECT_THAT(names(), ::testing::ElementsAre("Ann", "Cy"));
    EXPECT_TRUE(app->showsText("Hire"));
}

TEST_F(StaffPage, TheLastWorkerGoesWithTheirNotificationEvenAfterTheBackKey) {
    openWith({idle("Ann")});
    app->tapText("Work");
    // Checked first, because the missing notice at the end proves nothing unless the job had
    // really set one.
    ASSERT_TRUE(app->notifications->pending.contains(WORKER_NOTIFICATION));
    askToFire("Ann ***");
    // The request to close comes between the question and its answer. The question outlives it,
    // and its answer must still fire Ann.
    app->closeScreen();
    app->tapText("Yes");
    EXPECT_TRUE(data().workers.empty());
    EXPECT_FALSE(app->notifications->pending.contains(WORKER_NOTIFICATION));
}

TEST_F(StaffPage, NoWorkerIsAnnouncedOnceNobodyIsBusy) {
    openWith({working("Ann", 900), idle("Bob"), working("Cy", 60)});
    ASSERT_TRUE(app->notifications->pending.contains(WORKER_NOTIFICATION));
    askToFire("Cy ***");
    app->tapText("Yes");
    app->settle();
    // Ann is still at work, so the notice has to stay. After she goes just the idle Bob is left,
    // and there is nothing to announce.
    EXPECT_TRUE(app->notifications->pending.contains(WORKER_NOTIFICATION));
    askToFire("Ann ***");
    app->tapText("Yes");
    app->settle();
    EXPECT_THAT(names(), ::testing::ElementsAre("Bob"));
    EXPECT_FALSE(app->notifications->pending.contains(WORKER_NOTIFICATION));
}

TEST_F(StaffPage, AFiredManagerTakesTheExtraSlotsAndTheirWorkers) {
    Json changes = managedBy(manager({1, 3}, {10, 2}));
    // Replaces the default of three. The manager's skill adds two slots to this one, so all three
    // workers fit until the boss goes.
    changes["workerSlot"] = 1;
    openWith({idle("Ann"), idle("Bob"), working("Cy", -5)}, changes);
    askToFire("Boss");
    app->tapText("Yes");
    app->settle();
    // The list is cut from its end down to the one slot left. Cy goes too, although an ended job
    // still waits to be claimed.
    EXPECT_THAT(names(), ::testing::ElementsAre("Ann"));
    EXPECT_TRUE(app->showsText("Managers (0 / 1)\nWorkers (1 / 1)"));
}

TEST_F(StaffPage, ALongListStaysWhereItWasScrolledTo) {
    // Twelve rows make the list long enough to scroll, and the last has a name of its own so that
    // it can be found.
    std::vector<Json> workers(11, idle("Ann"));
    workers.push_back(idle("Zoe"));
    openWith(workers, {{"workerSlot", 12}});
    app->scrollTo("Zoe ***");
    app->settle();
    const double y = app->whereIsText("Zoe ***").y;
    app->tapInRow("Zoe ***", "Work");
    app->settle();
    EXPECT_NE(data().workers[11].readyTime, 0);
    // The comparison is exact: a page that went back to its top when the job started would move
    // the row.
    EXPECT_EQ(app->whereIsText("Zoe ***").y, y);
}

TEST_F(StaffPage, HireLeadsToTheCandidates) {
    openWith({});
    app->tapText("Hire");
    app->advance(2000);
    EXPECT_EQ(app->openBuilding(), BuildingId::EMPLOYMENT_OFFICE);
    EXPECT_EQ(shell().currentScreen()->getSectionsIndex(), 1);
    EXPECT_TRUE(app->showsText(Texts::BUTTON_REFRESH_NOW));
}

TEST_F(StaffPage, OpensFirstWhileAWorkerWorksAndNoResearchNeedsThePlayer) {
    // Starts a new game for each case and returns the index of the page that comes up, which is
    // one less than the section number.
    const auto firstPage = [this](const Json& worker, const Json& changes, int section = 0) {
        openWith({worker}, changes, section);
        return shell().currentScreen()->getSectionsIndex();
    };
    const Json busy = working("Ann", 900);
    const Json levelTooLow = {{"xp", 1000}};
    EXPECT_EQ(firstPage(busy, levelTooLow), 1);
    EXPECT_THAT(app->analyticsLog->takeCalls(), ::testing::Contains("screen OfficeSection"));
    // A section asked for by number wins over the office's own choice.
    EXPECT_EQ(firstPage(busy, levelTooLow, 1), 0);
    // An ended job is no longer work in progress, so the staff page does not come first.
    EXPECT_EQ(firstPage(working("Ann", -5), levelTooLow), 0);
    // The same busy worker, but with more experience: the level no longer stands in the way of
    // research, so that page comes first.
    EXPECT_EQ(firstPage(busy, {{"xp", 52'000}}), 0);
    EXPECT_EQ(firstPage(busy, {{"researchActive", true}, {"researchReadyTime", Saves::NOW + 900}}), 0);
}

} // namespace
} // namespace brisfolk
