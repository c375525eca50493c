/*
 * Runs the same tests on a course and on a research, the two waits whose remaining time can be cut
 * short by cash, gems or an advert. Each parameter brings a save that has the wait running and a
 * description that points at the record's fields, so the tests read the time left and the end
 * through it without naming either wait. A test opens the row with a chosen number of seconds
 * left, moves on to the moment of interest and checks the row, the record, the payment and the
 * analytics.
 */
#include "core/managers/Wait.h"
#include "core/view/popups/PurchasePremiumCurrencyPopup.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

/// One of the two things that run on a timed row.
struct Use {
    std::string tag;
    // Holds pointers to members of the player's data, to be applied to the current record at each
    // reading.
    const Wait* wait;
    BuildingId building;
    Json running;
    // The record's key for the same field that the wait's own readyTime points at; the one writes
    // the save, the other reads the game.
    const char* readyTime;
    const char* labelAfter;
};

// GoogleTest finds this by its signature and uses it for the test names as well, so a tag may hold
// only letters, digits and underscores.
void PrintTo(const Use& use, std::ostream* out) {
    *out << use.tag;
}

class TimedRow : public GameTest, public ::testing::WithParamInterface<Use> {
protected:
    /// Opens the row with that many seconds left, give or take the two of the start and the sweep.
    void openWith(double seconds, Json changes = Json::object(), bool services = true) {
        // The row's own fields are merged last and win over a test's changes, so the wait is
        // running in each test.
        changes.update(GetParam().running);
        changes[GetParam().readyTime] = Saves::NOW + seconds;
        startWith({.record = Saves::settled(changes), .services = services});
        app->open(GetParam().building);
    }

    // The target must lie below the time left. A negative one runs past the end.
    void runUntilLeft(double seconds) { app->advance((secondsLeft() - seconds) * 1000); }
    double secondsLeft() const { return GetParam().wait->secondsLeft(); }
    double readyTime() const { return data().*GetParam().wait->readyTime; }
    // Whether the end is marked by a flag set or by a flag cleared differs between the waits, so
    // the value is compared with the one the wait names.
    bool isOver() const { return data().*GetParam().wait->endField == GetParam().wait->endValue; }

    /// Whichever network is asked first, it is a video that shows.
    void beginAdvert() {
        app->videos->loaded = true;
        app->tapImage("abutton");
        // If the interstitial network was asked first, it answers that it has none, which passes
        // the request on to the loaded video.
        if (!app->interstitials->takeCalls().empty())
            app->interstitials->dispatchEvent(InterstitialNetwork::NO_AD);
    }
};

TEST_P(TimedRow, CountsDownThroughItsPricesAndEndsOnTime) {
    openWith(620);
    // Half a second either side of ten minutes: the display drops the fraction, and the price
    // changes from 10 gems to $300 in cash.
    runUntilLeft(600.5);
    EXPECT_TRUE(app->showsText("0:10:00") && app->showsText("10"));
    runUntilLeft(599.5);
    EXPECT_TRUE(app->showsText("0:09:59") && app->showsText("$300"));
    EXPECT_FALSE(app->showsText("10"));

    runUntilLeft(30.5);
    const double besideAdvert = app->whereIsText("Finish now!").x;
    EXPECT_TRUE(app->showsImage("abutton"));
    // The advert button goes once fewer than 30 seconds are left, and the label moves right into
    // the room it leaves.
    runUntilLeft(29.9);
    EXPECT_FALSE(app->showsImage("abutton"));
    EXPECT_GT(app->whereIsText("Finish now!").x, besideAdvert);

    runUntilLeft(0.9);
    app->tapText("Finish now!");
    EXPECT_FALSE(isOver()) << "the last second is not for sale";
    runUntilLeft(-0.05);
    EXPECT_TRUE(isOver());
    EXPECT_TRUE(app->showsText(GetParam().labelAfter));
    EXPECT_FALSE(app->showsImage("price_tag"));
}

TEST_P(TimedRow, FinishesNowForCash) {
    // A row opened with 200 seconds left has no advert button and costs $100.
    openWith(200);
    EXPECT_FALSE(app->showsImage("abutton"));
    app->tapText("Finish now!");
    EXPECT_TRUE(isOver());
    EXPECT_EQ(data().expances, 100);
    // 1000 less the price, with some room for the income of the seconds played.
    EXPECT_NEAR(data().cash(), 900, 5);
    EXPECT_FALSE(app->showsImage("price_tag"));
    EXPECT_THAT(app->analyticsLog->takeCalls(), Not(Contains(HasSubstr("Premium_item"))));
}

TEST_P(TimedRow, FinishesNowForGems) {
    // Twenty minutes cost exactly the 15 gems held, so the balance ends at zero and no cash
    // expense is booked.
    openWith(1200, {{"credits", 15}});
    app->tapText("Finish now!");
    EXPECT_TRUE(isOver());
    EXPECT_EQ(data().credits, 0);
    EXPECT_EQ(data().expances, 0);
    EXPECT_EQ(data().workerSlot, 0) << "a prize waits for its claim";
    EXPECT_THAT(app->analyticsLog->takeCalls(),
                Contains(R"(Premium_item {"cost":-15,"item":")" + GetParam().tag + "\"}"));
}

TEST_P(TimedRow, RefusesAnEarlyFinishThatCannotBePaid) {
    openWith(500, {{"cash", 100}});
    app->tapText("Finish now!");
    EXPECT_FALSE(isOver());
    EXPECT_EQ(app->audio.timesPlayed("danied"), 1);
    EXPECT_FALSE(app->showsImage("help_icon"));

    // One gem short leads to the offer of more gems. Missing cash, above, only sounds a refusal.
    openWith(1200, {{"credits", 14}});
    app->tapText("Finish now!");
    app->settle();
    EXPECT_FALSE(isOver());
    EXPECT_EQ(data().credits, 14);
    EXPECT_EQ(app->findAll<PurchasePremiumCurrencyPopup>().size(), 1u);
}

TEST_P(TimedRow, OnlyAWatchedAdvertShortensTheWait) {
    openWith(2000);
    const double before = readyTime();
    beginAdvert();
    app->settle();
    EXPECT_TRUE(app->showsText("Loading Ad..."));
    // An advert closed before its end brings no reward, so the ready time must be untouched.
    app->videos->close(false);
    app->settle();
    EXPECT_EQ(readyTime(), before);
    EXPECT_THAT(app->analyticsLog->takeCalls(), Not(Contains(HasSubstr("Ad {"))));

    beginAdvert();
    app->videos->close(true);
    // The advert takes 300 seconds off. From 2000 that leaves 1700, or 0:28:20, and the few
    // seconds already played bring the display to 0:28:1x.
    EXPECT_EQ(readyTime(), before - 300);
    EXPECT_TRUE(app->showsTextWith("0:28:1"));
    EXPECT_THAT(app->analyticsLog->takeCalls(), Contains(R"(Ad {"reward":")" + GetParam().tag + "\"}"));
}

TEST_P(TimedRow, AnAdvertAnsweredAfterTheScreenHasClosedStillCounts) {
    openWith(50'000);
    const double before = readyTime();
    beginAdvert();
    shell().closeScreen();
    app->settle();
    app->videos->close(true);
    app->settle();
    // A longer wait loses a whole hour. With the screen gone, the saved record shows that the
    // reward was both applied and stored.
    EXPECT_EQ(app->savedRecord()[GetParam().readyTime], before - 3600);
    EXPECT_FALSE(app->showsText("Loading Ad..."));
}

TEST_P(TimedRow, AWaitThatEndsDuringTheAdvertLeavesNoLock) {
    openWith(310);
    beginAdvert();
    // The 310 seconds run out while the video is still open, so the reward arrives for a wait that
    // is over and must neither restart it nor leave the loading cover up.
    app->fastForward(400'000);
    app->videos->close(true);
    app->settle();
    EXPECT_TRUE(isOver());
    EXPECT_TRUE(app->showsText(GetParam().labelAfter));
    EXPECT_FALSE(app->showsImage("price_tag") || app->showsText("Loading Ad..."));
}

TEST_P(TimedRow, WithoutAdvertsTheButtonDoesNothing) {
    // The last argument starts the game without its services, so no advert can answer the tap.
    openWith(2000, Json::object(), false);
    app->tapImage("abutton");
    app->settle();
    EXPECT_FALSE(app->showsText("Loading Ad..."));
    EXPECT_EQ(readyTime(), Saves::NOW + 2000);
}

// The tags double as the test names' endings and as the item and reward names expected in the
// analytics.
INSTANTIATE_TEST_SUITE_P(Rows, TimedRow,
                         ::testing::Values(Use{"education",
                                               &Wait::COURSE,
                                               BuildingId::UNIVERSITY,
                                               {{"eduType", "b"}, {"eduLevel", 1}, {"eduActive", true}},
                                               "eduReadyTime",
                                               "Graduated"},
                                           Use{"research",
                                               &Wait::RESEARCH,
                                               BuildingId::OFFICE,
                                               {{"eduLevel", 4}, {"researchActive", true}},
                                               "researchReadyTime",
                                               "Claim reward"}),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace brisfolk
