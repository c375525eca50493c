/*
 * Plays the town map through the running game: a test starts from a saved record, taps pictures
 * and texts, changes the player's data or raises tasks, and then reads back the open screen, the
 * tints, the locks and the counters. The fixture looks these up among the objects on display
 * instead of asking the model. Its helpers for starting without tasks, raising a task and tapping
 * a building settle the stage before they return, so the checks after them see the result and not
 * a movement on its way.
 */
#include "core/Player.h"
#include "core/events/TaskEvent.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/Clock.h"
#include "core/utils/LocalSettings.h"
#include "core/utils/NumParser.h"
#include "core/view/map/Building.h"
#include "core/view/map/BuildingCounter.h"
#include "core/view/map/TownLayout.h"
#include "core/view/popups/LotteryPopup.h"
#include "core/view/screens/Screen.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

using enum BuildingId;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAreArray;

// Half of full brightness in each channel, 0x7F of 0xFF. Tints are compared exactly, so a building
// caught halfway through a fade would match neither this nor WHITE.
constexpr Color DIMMED = 0x7F7F7F;

class Town : public GameTest {
protected:
    // Tasks that the record itself brings would mix with those a test raises, so the list is
    // emptied first. It is read afresh in each round because removeTask shortens it.
    void startWithoutTasks(const Json& record) {
        start(record);
        while (!game().progress().tasks().empty())
            game().progress().removeTask(game().progress().tasks().back());
        app->settle();
    }

    /// Announces a task as the progress manager would, and answers its text.
    std::string raise(TaskType type) {
        // Only the event is sent here; the task is not put into the progress manager's own list.
        // The returned text is what tests use to find the notification.
        const Task task = Task::make(type, 5.0);
        game().progress().dispatchEvent(TaskEvent::ADDED, task);
        app->settle();
        return task.desc;
    }

    void tapBuilding(std::string_view texture) {
        app->tapImage(texture);
        app->settle();
    }

    // Takes the first match. A picture that is not on display makes at(0) throw, so a missing
    // building fails the test instead of passing as some colour.
    Color tintOf(std::string_view texture) {
        return dynamic_cast<Image&>(*app->findImage(texture).at(0).object).color();
    }

    // The order is the one in which the buildings are found on display, so compare the result
    // without regard to order.
    std::vector<BuildingId> lockedBuildings() {
        std::vector<BuildingId> locked;
        for (const Building* building : app->findAll<Building>())
            if (building->isLocked())
                locked.push_back(building->id());
        return locked;
    }

    /// Null while that counter is hidden.
    const TextField* counterAt(townLayout::Spot spot) {
        // A counter is known only by its exact position, so one that has been moved from its spot
        // counts as hidden. Child 1 has to be the text field. The pointer is borrowed from the
        // counter and must not be kept beyond it.
        for (const BuildingCounter* counter : app->findAll<BuildingCounter>())
            if (counter->position() == Point{spot.x, spot.y})
                return dynamic_cast<const TextField*>(counter->children().at(1).get());
        return nullptr;
    }

    std::string textAt(townLayout::Spot spot) { return counterAt(spot) ? counterAt(spot)->text() : "hidden"; }
};

TEST_F(Town, EveryBuildingOpensItsOwnScreenThoughThePicturesOverlap) {
    start(Saves::late());
    while (app->showsImage("remove_button"))
        app->tapImage("remove_button");
    const std::pair<const char*, BuildingId> doors[] = {
        {"stock", STOCK},      {"office", OFFICE}, {"university", UNIVERSITY},
        {"hall_of_fame", HOF}, {"shop", SHOP},     {"employment_agency", EMPLOYMENT_OFFICE},
        {"bank", BANK}};
    // Each screen is closed before the next tap, since the doors are on the map beneath it.
    for (const auto& [texture, id] : doors) {
        tapBuilding(texture);
        EXPECT_EQ(app->openBuilding(), id) << texture;
        app->closeScreen();
    }
}

TEST_F(Town, BuildingsUnlockWithTheTutorialAndTheOfficeWithCollege) {
    start(Saves::newcomer());
    // Listed in reverse order of unlocking, so pop_back removes the building that has just opened:
    // UNIVERSITY at step 3, SHOP at 6, BANK at 9, STOCK at 11 and HOF at 13. OFFICE is left, as no
    // tutorial step opens it. Each round also checks the step before, so an unlock that comes too
    // early fails as well.
    std::vector<BuildingId> locked{OFFICE, HOF, STOCK, BANK, SHOP, UNIVERSITY};
    for (const int step : {3, 6, 9, 11, 13}) {
        player().setAndChange({set(&Data::progress, step - 1)});
        EXPECT_THAT(lockedBuildings(), UnorderedElementsAreArray(locked)) << step - 1;
        player().setAndChange({set(&Data::progress, step)});
        locked.pop_back();
        EXPECT_THAT(lockedBuildings(), UnorderedElementsAreArray(locked)) << step;
    }

    // The last college course has 10 seconds to go, and the 11 seconds that pass below carry the
    // game over its end while the map is on show.
    start(Saves::settled({{"eduLevel", 4}, {"eduActive", true}, {"eduReadyTime", Saves::NOW + 10}}));
    EXPECT_TRUE(app->showsImage("office_blured"));
    app->advance(11'000);
    EXPECT_TRUE(app->showsImage("office"));
    EXPECT_FALSE(app->showsImage("padlock"));
}

TEST_F(Town, ALockedBuildingExplainsItselfAndKeepsItsTask) {
    startWithoutTasks(Saves::settled());
    const std::string task = raise(Task::WORKER_READY);
    app->tapText(task);
    app->settle();
    EXPECT_TRUE(app->showsText("Finish college to unlock OFFICE."));
    EXPECT_EQ(app->openBuilding(), NONE);

    // The building was not entered, so its task must survive the explanation.
    app->tapImage("close_button");
    app->settle();
    EXPECT_TRUE(app->showsText(task));
}

TEST_F(Town, AnyNotificationLeadsWhereTheTopOneDoesAndEnteringClearsThatBuildingsTasks) {
    startWithoutTasks(Saves::late());
    const std::string job = raise(Task::BETTER_JOB_AVAILABLE);
    const std::string loan = raise(Task::ACTIVE_LOAN);
    const std::string candidates = raise(Task::NEW_CVS);
    EXPECT_EQ(tintOf("employment_agency"), WHITE);
    EXPECT_EQ(tintOf("bank"), DIMMED);

    // The tap is on the bank's task, yet the agency opens, because the top notification decides.
    // Entering clears both agency tasks and leaves the loan on top, so the bright building changes
    // from the agency to the bank.
    app->tapText(loan);
    app->settle();
    EXPECT_EQ(app->openBuilding(), EMPLOYMENT_OFFICE);
    EXPECT_EQ(shell().currentScreen()->getSectionsIndex(), 1);
    app->closeScreen();
    EXPECT_FALSE(app->showsText(job) || app->showsText(candidates));
    EXPECT_EQ(tintOf("employment_agency"), DIMMED);
    EXPECT_EQ(tintOf("bank"), WHITE);

    // Unlike the agency's tasks, the loan outlives a visit to its building and goes only by its
    // remove button. With no task left, the map is bright again.
    tapBuilding("bank");
    app->closeScreen();
    ASSERT_TRUE(app->showsText(loan));
    app->tapImage("remove_button");
    app->settle();
    EXPECT_FALSE(app->showsText(loan) || app->showsImage("remove_button"));
    EXPECT_EQ(tintOf("map"), WHITE);
}

TEST_F(Town, ATaskForTheOpenBuildingIsDroppedAndAnyOtherWaitsForTheMap) {
    startWithoutTasks(Saves::late());
    tapBuilding("office");
    // Research belongs to the open office and is dropped; the course belongs to the university and
    // is held back until the screen closes.
    const std::string research = raise(Task::RESEARCH_READY);
    const std::string course = raise(Task::EDUCATION_AVAILABLE);
    EXPECT_FALSE(app->showsText(course));
    app->closeScreen();
    EXPECT_FALSE(app->showsText(research));
    EXPECT_TRUE(app->showsText(course));

    // The same type does show when no screen is open, so it was the open office that swallowed it
    // before.
    EXPECT_TRUE(app->showsText(raise(Task::RESEARCH_READY)));
}

TEST_F(Town, TasksOfNoBuildingDimTheWholeMapAndOpenTheLotteryOrTheSummary) {
    startWithoutTasks(Saves::settled());
    app->tapText(raise(Task::LEVEL_UP));
    app->settle();
    EXPECT_EQ(app->openBuilding(), SETTINGS);

    startWithoutTasks(Saves::settled());
    game().progress().freeLottery();
    app->settle();
    // No building belongs to the lottery, so none is left bright: the map and the agency are
    // dimmed alike.
    EXPECT_EQ(tintOf("map"), DIMMED);
    EXPECT_EQ(tintOf("employment_agency"), DIMMED);
    app->tapText(Texts::NOTFICATION_FREE_LOTTERY);
    app->settle();
    EXPECT_EQ(app->findAll<LotteryPopup>().size(), 1U);
    EXPECT_FALSE(app->showsText(Texts::NOTFICATION_FREE_LOTTERY));
}

TEST_F(Town, AfterAScreenATaskOfNoBuildingLeavesTheMapBrightUntilTheStackChanges) {
    startWithoutTasks(Saves::settled());
    game().progress().freeLottery();
    tapBuilding("employment_agency");
    app->closeScreen();
    // The lottery task came before the visit, but closing the screen does not dim the map for it.
    // The next task to arrive does.
    EXPECT_EQ(tintOf("map"), WHITE);
    EXPECT_EQ(tintOf("bank"), WHITE);

    raise(Task::LEVEL_UP);
    EXPECT_EQ(tintOf("map"), DIMMED);
    EXPECT_EQ(tintOf("employment_agency"), DIMMED);
}

TEST_F(Town, ATaskThatGoesAsSoonAsItCameNeverSlidesIn) {
    startWithoutTasks(Saves::settled());
    game().progress().freeLottery();
    // There is no settle between the two calls, so the stage gets no time to show the task before
    // it is gone.
    game().progress().removeTaskByType(Task::FREE_LOTTERY);
    app->settle();
    EXPECT_FALSE(app->showsText(Texts::NOTFICATION_FREE_LOTTERY));
    EXPECT_EQ(tintOf("map"), WHITE);
}

TEST_F(Town, TheSuburbsShowWhatThePlayerOwnsAndMakeRoomForAPurchase) {
    startWithoutTasks(Saves::settled({{"vehicle", 2}, {"leisure", 1}}));
    app->tapImage("street_sign");
    app->settle();
    // The gap between the two pictures is measured, not their places, so a shift of the whole row
    // would not pass for room made.
    const auto spread = [&] { return app->whereIsImage("l1").x - app->whereIsImage("v2").x; };
    const double before = spread();

    player().setAndChange({set(&Data::residence, 8)});
    EXPECT_TRUE(app->showsImage("r8"));
    EXPECT_EQ(app->findImage("v2").size(), 1U);
    EXPECT_GT(spread(), before);
    EXPECT_FALSE(app->showsImage("university"));

    app->tapImage("street_sign");
    app->settle();
    EXPECT_TRUE(app->showsImage("university"));
}

TEST_F(Town, TheOfficeCountsDownTheResearchOrElseTheNextWorker) {
    // Times are in seconds from now; a negative one has already passed.
    struct Case {
        bool researchActive;
        double research;
        std::vector<double> workers;
        const char* shown;
    };
    // Active research wins: 7230 s is 2:00:30. Otherwise the nearest worker still to come counts,
    // so 630 is chosen from 3630, -5 and 630. Inactive research hides the counter if its time is
    // ahead but nearer than the worker's (330 against 630), and not if it is later (7230). The
    // last two cases reach ceilings: a worker's 200000 s shows as 27:46:40, which is 100000 s, and
    // research of 1000000 s as 199:00:00.
    const Case cases[] = {
        {true, 7230, {630}, "2:00:"},    {false, -10, {3630, -5, 630}, "0:10:"}, {true, -10, {630}, "0:10:"},
        {false, 330, {630}, "hidden"},   {false, 7230, {630}, "0:10:"},          {false, -10, {-5}, "hidden"},
        {false, -10, {2e5}, "27:46:40"}, {true, 1e6, {}, "199:00:00"},
    };
    start(Saves::late());
    for (const Case& c : cases) {
        const double now = game().clock().getCurrentTime();
        std::vector<Worker> workers;
        for (const double left : c.workers)
            workers.push_back({.name = "Amy", .loss = 0.1, .income = 5, .time = 60, .readyTime = now + left});
        // All three fields are set in every round, so nothing of the case before shows through.
        player().setAndChange({set(&Data::researchActive, c.researchActive),
                               set(&Data::researchReadyTime, now + c.research),
                               set(&Data::workers, workers)});
        EXPECT_THAT(textAt(townLayout::officeCounter), StartsWith(c.shown));
    }
}

TEST_F(Town, TheUniversityCountsDownItsCourseAndCatchesUpAfterAScreen) {
    start(Saves::settled({{"eduActive", true}, {"eduReadyTime", Saves::NOW + 100}}));
    // 100 s is 1:40, and the start uses up a little of it, hence 1:3x. The last digit is left open
    // here and below.
    EXPECT_THAT(textAt(townLayout::schoolCounter), StartsWith("0:01:3"));
    app->advance(20'000);
    EXPECT_THAT(textAt(townLayout::schoolCounter), StartsWith("0:01:1"));

    // A minute passes behind the screen. Soon after the return the counter must read 0:1x, not go
    // on from the 1:1x at which it was covered.
    app->open(EMPLOYMENT_OFFICE);
    app->advance(60'000);
    app->pressKey(Key::BACK);
    app->advance(300);
    EXPECT_THAT(textAt(townLayout::schoolCounter), StartsWith("0:00:1"));
    app->advance(20'000);
    EXPECT_EQ(textAt(townLayout::schoolCounter), "hidden");
}

TEST_F(Town, TheBankCountsDownToAFullAccountOrInRedToBankruptcy) {
    start(Saves::settled());
    ASSERT_GT(player().getPassiveIncome(), 0);
    // Free space divided by income per second gives the seconds until the account is full. The
    // assertion above keeps the divisor from being zero.
    const double toFull = player().getOfflineAccountFreeSpace() / player().getPassiveIncome();
    EXPECT_EQ(textAt(townLayout::bankCounter), NumParser::timeSpan(static_cast<int>(toFull)));
    EXPECT_FALSE(app->showsImage("bankrupt_bg"));

    start(Saves::settled({{"investments", Data::Investments{}}, {"cash", 0}}));
    const double toRuin = player().getMaxDebt() / player().getPassiveIncome();
    // The display may have counted on since the start, so two seconds are taken off and only the
    // first four characters compared.
    EXPECT_THAT(textAt(townLayout::bankCounter),
                StartsWith(NumParser::timeSpan(static_cast<int>(toRuin) - 2).substr(0, 4)));
    EXPECT_EQ(counterAt(townLayout::bankCounter)->color(), 0xFF4A3CU);
    EXPECT_TRUE(app->showsImage("bankrupt_bg"));

    // At step 10 the bank is already unlocked, since step 9, and the hall of fame is not, until
    // step 13; neither counter shows yet.
    start(Saves::settled({{"progress", 10}}));
    EXPECT_EQ(textAt(townLayout::bankCounter), "hidden");
    EXPECT_EQ(textAt(townLayout::rankingCounter), "hidden");
}

TEST_F(Town, TheAgencyCountsDownOnlyForAnOwnerWithAFreePlaceWhoAsksToBeTold) {
    start(Saves::late());
    EXPECT_EQ(textAt(townLayout::candidatesCounter), "hidden");
    LocalSettings::setproperty(LocalSettings::NEW_WORKERS_NOTIFICATION, true);
    app->open(EMPLOYMENT_OFFICE);
    app->closeScreen();
    EXPECT_THAT(textAt(townLayout::candidatesCounter), StartsWith("3:59:"));

    // This leaves no free place for a worker, so there is nothing to count down to.
    player().setAndChange({set(&Data::workerSlot, 3)});
    app->settle();
    EXPECT_EQ(textAt(townLayout::candidatesCounter), "hidden");
}

TEST_F(Town, TheHallOfFameFollowsThePlayersPlaceWithoutKeepingTheScreenBusy) {
    startWithoutTasks(Saves::settled({{"cash", -50}}));
    EXPECT_TRUE(app->showsImage("medal_brown"));
    EXPECT_THAT(textAt(townLayout::rankingCounter), StartsWith("-$"));

    player().setAndChange({set(&Data::cash, 1e9)});
    app->advance(31'000);
    EXPECT_TRUE(app->showsImage("medal_gold"));
    EXPECT_THAT(textAt(townLayout::rankingCounter), StartsWith("$"));

    // 100 frames in 10 seconds is ten a second on average; a stage redrawn 60 times a second would
    // draw 600.
    const int before = app->framesDrawn;
    app->advance(10'000);
    EXPECT_LE(app->framesDrawn - before, 100);
}

} // namespace
} // namespace brisfolk
