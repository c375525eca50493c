/*
 * Plays the employment agency's two pages, the job offers and the candidates for the player's
 * company. For jobs, a scripted draw decides where the wheel stops, and the tests follow when its
 * outcome reaches the player's data and the disk: a loss as the wheel stops, a win with the OK.
 * For candidates, a known batch is put into the local settings before the boot, and the tests
 * check slots, gems and the ageing of the batch. The tests that loop start the game anew in each
 * round, so nothing carries over.
 */
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/Clock.h"
#include "core/utils/LocalSettings.h"
#include "core/view/popups/PurchasePremiumCurrencyPopup.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/components/FortuneWheel.h"
#include "support/game/GameTest.h"

#include <numbers>

namespace brisfolk {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

// Covers the whole spin and the answer after it: the disc has reached its last angle by 5650, and
// the popup is up by 6700.
constexpr double SPIN_MILLISECONDS = 6700;

class JobOffers : public GameTest {
protected:
    /// A level 3 driver with secondary school and one point of prestige.
    void openAsDriver(const Json& changes = Json::object()) {
        Json record = Saves::settled({{"position", "a|1|0"}, {"salary", 0.1}});
        // Keys in the changes win over the driver's own, so a test can replace even the salary or
        // the position.
        record.update(changes);
        start(record);
        app->open(BuildingId::EMPLOYMENT_OFFICE);
        app->settle();
    }

    void apply(const std::string& job, double draw = 0, const std::string& label = "Apply") {
        app->scrollTo(job);
        // Set before the tap and by assignment, so a draw that an earlier application left unused
        // cannot decide this one. A draw below the chance wins: at 80%, 0.79 gets the job and 0.8
        // does not.
        app->chance.scripted = {draw};
        app->tapInRow(job, label);
        app->settle();
    }

    void awaitAnswer() { app->advance(SPIN_MILLISECONDS); }

    void answer(std::string_view label) {
        app->tapText(label);
        app->settle();
    }
};

TEST_F(JobOffers, TheFirstJobNeedsNoWheelAndIsTakenWithOk) {
    start(Saves::newcomer());
    app->tapImage("employment_agency");
    app->advance(2000);
    EXPECT_FALSE(app->showsTextWith("chance"));
    apply(Texts::CLEANER, 0.99);
    EXPECT_TRUE(app->showsText("You got this job!\n\nEarn $20 to unlock UNIVERSITY."));
    // The popup alone changes nothing; the job and its salary come with the OK.
    EXPECT_EQ(data().salary, 0);

    answer("OK");
    EXPECT_EQ(app->savedRecord()["position"], "a|0|0");
    EXPECT_GT(data().salary, 0);
}

TEST_F(JobOffers, ADrawUnderTheChanceStopsOnTheGreenAndWinsTheJob) {
    openAsDriver();
    apply(Texts::TELEMARKETER, 0.79);
    const DisplayObject& disc = *app->findAll<FortuneWheel>().at(0)->children().at(1);
    app->advance(5650);
    // The disc makes eight turns less the draw, so 0.79 stops it at 7.21 turns. It must be read
    // before the next advance, which takes the wheel off the screen.
    EXPECT_NEAR(disc.rotation() / (2 * std::numbers::pi), 8 - 0.79, 1e-6);
    app->advance(1500);
    EXPECT_TRUE(app->findAll<FortuneWheel>().empty());
    EXPECT_EQ(app->audio.timesPlayed("victory"), 1);
    ASSERT_TRUE(app->showsText("You got this job!"));

    answer("OK");
    EXPECT_EQ(data().position, "a|2|0");
    EXPECT_TRUE(app->showsText("Raise"));
    EXPECT_NEAR(data().xpPenalty, 50, 1);
}

TEST_F(JobOffers, ADrawAtTheChanceCostsExperienceAndIsSavedBeforeItIsAcknowledged) {
    openAsDriver();
    // Taken before the draw, because the loss costs experience and the level is worked out from
    // it.
    const int penalty = 80 * player().getLevel();
    apply(Texts::TELEMARKETER, 0.8);
    awaitAnswer();
    EXPECT_TRUE(app->showsText(Texts::POPUP_APPLY_FAILED));
    // Read from the saved record while the popup is still open, so closing the game here would not
    // escape the loss.
    EXPECT_EQ(app->savedRecord()["currentPenalty"], penalty);
    EXPECT_LT(app->savedRecord()["xp"], 1000);

    answer("OK");
    EXPECT_EQ(data().position, "a|1|0");
    EXPECT_TRUE(app->showsText("chance: 0%"));
}

TEST_F(JobOffers, AJobWonIsLostWithTheGameBeforeOkButAFailureStaysFromTheWheelsStop) {
    for (const bool wins : {true, false}) {
        for (const bool duringTheSpin : {true, false}) {
            openAsDriver();
            const int penaltyBefore = data().currentPenalty;
            apply(Texts::TELEMARKETER, wins ? 0.1 : 0.9);
            app->advance(duringTheSpin ? 3000 : SPIN_MILLISECONDS);
            // Long enough for the last change to reach the disk, and still short of the wheel's stop.
            app->advance(1500);
            killAndReopenAfter(5);
            // Of the four rounds just one changes the life: a lost draw whose wheel has stopped,
            // which takes the experience from 1000 to 960. A win waits for the OK, and a spin cut
            // off at about 4500 milliseconds has decided nothing yet.
            const bool penalised = !wins && !duringTheSpin;
            EXPECT_EQ(data().position, "a|1|0");
            EXPECT_EQ(data().currentPenalty, penalised ? 80 * player().getLevel() : penaltyBefore);
            EXPECT_EQ(data().xp, penalised ? 960 : 1000);
        }
    }
}

TEST_F(JobOffers, TheOutcomeAppliesAfterTheBackKeyHasClosedTheScreen) {
    for (const bool duringTheSpin : {true, false}) {
        for (const bool wins : {true, false}) {
            openAsDriver();
            apply(Texts::TELEMARKETER, wins ? 0.1 : 0.9);
            if (!duringTheSpin)
                awaitAnswer();
            app->closeScreen();
            ASSERT_EQ(app->openBuilding(), BuildingId::NONE);
            // Brings a spin that is still running to its end with no screen open. Where the popup
            // was already up, it merely waits on, and the popup must have outlived the screen.
            awaitAnswer();
            answer("OK");
            EXPECT_EQ(data().position, wins ? "a|2|0" : "a|1|0");
            EXPECT_GT(data().xpPenalty, 0);
        }
    }
}

TEST_F(JobOffers, TheChanceClimbsAsThePenaltyRunsOutAndIsCutNotRounded) {
    openAsDriver();
    // An xpPenalty of 15 has run out after the 16 seconds below, which lifts the label from 55%
    // back to the full 80%.
    player().setAndChange({set(&Data::currentPenalty, 50), set(&Data::xpPenalty, 15)});
    EXPECT_TRUE(app->showsText("chance: 55%"));
    app->advance(16'000);
    EXPECT_TRUE(app->showsText("chance: 80%"));

    player().setAndChange({set(&Data::xpPenalty, 50)});
    // At 80% a draw of 0.1 would win. It loses here, so the penalty lowers the chance that the
    // draw is held against and not just the label.
    apply(Texts::TELEMARKETER, 0.1);
    awaitAnswer();
    EXPECT_TRUE(app->showsText(Texts::POPUP_APPLY_FAILED));
}

TEST_F(JobOffers, ARaiseIsGivenOnceAndThenRefused) {
    // Both penalties are in force, and the raise is still given.
    openAsDriver({{"xpPenalty", 100}, {"currentPenalty", 1000}});
    apply(Texts::DRIVER, 0, "Raise");
    awaitAnswer();
    EXPECT_TRUE(app->showsText("You have been given a raise!"));
    answer("OK");
    EXPECT_GT(data().salary, 0.1);

    // The level has not changed since the first raise, so there is nothing more to offer, and the
    // refusal comes without a wait for the wheel.
    apply(Texts::DRIVER, 0, "Raise");
    EXPECT_TRUE(app->showsText("I can't offer you more with your current level."));
}

TEST_F(JobOffers, AWorsePaidJobIsOpenOnlyAsAStepUpAndNeedsJustAConfirmation) {
    openAsDriver({{"salary", 9}, {"tops", 0}, {"itemTop", 0}});
    // Neither of these two brings up the question; only the canvasser's job does, and its Confirm
    // gives the job at once, with no wheel, though the salary drops from 9 to below 1.
    apply(Texts::WAITER);
    apply(Texts::PLUMBER);
    EXPECT_FALSE(app->showsText("Are you sure?"));

    apply(Texts::CANVASSER);
    EXPECT_TRUE(app->showsText("You already have a better salary."));
    answer("Confirm");
    EXPECT_EQ(data().position, "a|2|2");
    EXPECT_LT(data().salary, 1);
}

TEST_F(JobOffers, AShortfallOfLevelOrPrestigeIsPointedOutAndStartsNothing) {
    // The sales job asks for more of both, and the level is named first.
    for (const auto& [job, explanation] :
         {std::pair{&Texts::RECEPCIONIST, &Texts::POPUP_INSUFICIENT_PRESTIGE},
          {&Texts::SELLER, &Texts::POPUP_INSUFICIENT_LEVEL}}) {
        openAsDriver({{"eduLevel", 4}});
        apply(*job);
        EXPECT_TRUE(app->showsTextWith(*explanation)) << *job;
        EXPECT_TRUE(app->findAll<FortuneWheel>().empty());
        // A refused application is free: the penalty comes with a decided draw, not with the tap.
        EXPECT_EQ(data().xpPenalty, 0);
    }
}

TEST_F(JobOffers, TheListOpensAtTheFirstJobOnOfferAndIsMadeAnewForANewLevel) {
    start(Saves::late({{"salary", 3}}));
    app->open(BuildingId::EMPLOYMENT_OFFICE);
    app->settle();
    EXPECT_FALSE(app->showsText(Texts::ASSISTANT));
    EXPECT_TRUE(app->showsText("Offers requiring " + Courses::getCourseName(EducationType::IT, 3)));

    openAsDriver({{"xp", 1}});
    EXPECT_TRUE(app->showsText("Offers requiring " + Courses::getCourseName(EducationType::BASIC, 1)));
    EXPECT_FALSE(app->showsText("chance: 65%"));
    // Changes the level under an open screen. Exactly one row with 65% must follow: none would
    // mean a stale list, two a new list laid over the old.
    player().setAndChange({set(&Data::xp, 1000)});
    app->settle();
    EXPECT_EQ(app->findText("chance: 65%").size(), 1U);
}

class Candidates : public GameTest {
protected:
    // Has no time or income, as managers do no jobs. Once hired he adds one worker slot.
    const CV manager{
        .id = 0, .name = "Max", .loss = 2, .skills = {ManagerSkill{1}, ManagerSkill{3}}, .params = {5, 1}};
    // The time is in minutes: 2700 in 60 minutes is the $0.75 a second on the row. Over the same
    // hour 1800 earns one star, 2700 two and 5400 five, and the tests find the rows by these
    // stars.
    const CV ann{.id = 1, .name = "Ann", .loss = 0.5, .time = 60, .income = 2700};
    const CV bob{.id = 2, .name = "Bob", .loss = 0.5, .time = 60, .income = 5400};
    const CV cat{.id = 3, .name = "Cat", .loss = 0.5, .time = 60, .income = 1800};

    /// A company without staff, and a batch that was made just now.
    void openWith(const Json& changes) {
        Json record = Saves::late({{"workers", Json::array()}, {"managers", Json::array()}});
        record.update(changes);
        // The batch has to be in the settings before the game boots, and its time is the save's
        // own present, so its age starts at about zero.
        startWith({.record = record, .beforeBoot = [this](StageHarness&) {
                       LocalSettings::setproperty(LocalSettings::CVS, encodeCVs({manager, ann, bob, cat}));
                       LocalSettings::setproperty(LocalSettings::CVS_TIME, Saves::NOW);
                   }});
        app->open(BuildingId::EMPLOYMENT_OFFICE, 2);
    }

    void hire(std::string_view title) {
        app->tapInRow(title, "Hire");
        app->settle();
    }

    void refresh() {
        app->tapText("Refresh now!");
        app->settle();
    }

    // A reference to the live list, which hires and refreshes change; copy it to compare a before
    // with an after.
    static const std::vector<CV>& batch() { return game().jobsAndEducation().getCVs(); }
};

TEST_F(Candidates, ThePageIsLockedWithoutAPlaceForAWorker) {
    openWith({{"workerSlot", 0}});
    // The page that is opened as 2 has the index 1 here.
    EXPECT_FALSE(shell().currentScreen()->isSectionAvailable(1));
    EXPECT_FALSE(app->showsText("Hire"));
}

TEST_F(Candidates, AHireJoinsTheStaffOnceAndTheRowsBelowMoveUp) {
    openWith({{"workerSlot", 2}});
    EXPECT_TRUE(app->showsText("2.7k  in 1 hour   ($0.75/s)"));
    const Point place = app->whereIsText("Ann **");
    app->tapInRow("Ann **", "Hire");
    // Follows the first tap without settling. The second tap must neither hire Ann twice nor hit
    // Bob, whose row moves up into her place.
    hire("Ann **");
    EXPECT_EQ(data().workers, std::vector{ann.toWorker()});
    EXPECT_FALSE(app->showsText("Ann **"));
    EXPECT_NEAR(app->whereIsText("Bob *****").y, place.y, 1);

    // A title is the name, a space and the stars; a manager has no stars, so his ends with the
    // space.
    hire("Max ");
    reopenAfter(10);
    EXPECT_EQ(data().managers, std::vector{manager.toManager()});
    EXPECT_EQ(batch(), (std::vector{bob, cat}));
}

TEST_F(Candidates, NobodyIsHiredWithoutAFreePlace) {
    openWith({{"workerSlot", 1}, {"managerSlot", 0}});
    EXPECT_EQ(app->findImage("help_icon").size(), 1U);
    hire("Ann **");
    // First only Max lacks a place, with no manager slot. Ann then takes the single worker slot,
    // and Bob and Cat get the icon too.
    EXPECT_EQ(app->findImage("help_icon").size(), 3U);
    hire("Cat *");
    EXPECT_TRUE(app->showsText("You don't have a free slot for the employee."));
    app->tap({5, 100});
    app->settle();
    hire("Max ");
    EXPECT_TRUE(app->showsText("You don't have a free slot for the manager."));
    EXPECT_EQ(batch(), (std::vector{manager, bob, cat}));
}

TEST_F(Candidates, AManagersExtraSlotTakesAWorkerAtOnce) {
    openWith({{"workerSlot", 1}, {"managerSlot", 1}});
    hire("Ann **");
    hire("Max ");
    EXPECT_EQ(player().getTotalSlots(), 2);
    hire("Bob *****");
    EXPECT_EQ(data().workers.size(), 2U);
    // Both slots are taken again, so Cat's row is the one with the icon.
    EXPECT_EQ(app->findImage("help_icon").size(), 1U);
}

TEST_F(Candidates, ACompanyOverItsLimitIsRefusedToo) {
    // Three workers on two slots: a test for exactly full would let a fourth in, so being over the
    // limit has to count as full.
    openWith({{"workerSlot", 2}, {"workers", Saves::late()["workers"]}});
    hire("Ann **");
    EXPECT_TRUE(app->showsText("You don't have a free slot for the employee."));
    EXPECT_EQ(data().workers.size(), 3U);
    EXPECT_EQ(batch().size(), 4U);
}

TEST_F(Candidates, ARefreshCostsGemsOrOpensTheGemShop) {
    openWith({{"credits", 100}});
    refresh();
    EXPECT_EQ(data().credits, 20);
    ASSERT_EQ(batch().size(), 6U);
    EXPECT_TRUE(app->showsTextWith(batch().front().name));
    EXPECT_FALSE(app->showsText("Ann **"));
    EXPECT_THAT(app->analyticsLog->takeCalls(),
                Contains(AllOf(HasSubstr("Premium_item"), HasSubstr("candidates"), HasSubstr("80"))));

    const std::vector<CV> bought = batch();
    // The first refresh took 80 of the 100 gems, and the 20 left do not pay for another, so the
    // gems and the batch stay as they are.
    refresh();
    EXPECT_EQ(app->findAll<PurchasePremiumCurrencyPopup>().size(), 1U);
    EXPECT_EQ(data().credits, 20);
    EXPECT_EQ(batch(), bought);
}

TEST_F(Candidates, AsTheBatchAgesCandidatesLeaveAndThePriceFallsToNothing) {
    openWith({{"credits", 0}});
    app->fastForward(3 * 3600'000 - 30'000);
    // The batch is now about 2 hours, 59 minutes and 36 seconds old; Max has left, and the price
    // has come down from 80 to 30.
    app->advance(6000);
    EXPECT_FALSE(app->showsText("Max "));
    EXPECT_TRUE(app->showsText("New candidates in\n1 hour"));
    EXPECT_TRUE(app->showsText("30"));

    app->fastForward(3560'000);
    // About a minute short of four hours the refresh already costs nothing, so it works with no
    // gems at all and is logged with a cost of 0.
    app->advance(6000);
    app->analyticsLog->takeCalls();
    refresh();
    EXPECT_EQ(batch().size(), 6U);
    EXPECT_THAT(app->analyticsLog->takeCalls(), Contains(R"(Premium_item {"cost":0,"item":"candidates"})"));
}

} // namespace
} // namespace brisfolk
