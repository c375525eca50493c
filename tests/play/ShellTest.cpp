/*
 * Drives the game's shell by calls and touches and checks what is left on the stage when screens,
 * popups, the bottom bar, the lock and the spotlight overlap or are cut short. SetUp starts a
 * settled save before a test body runs. The tests then stop time where it matters: advance moves
 * the clock by milliseconds, to catch a slide halfway, and settle comes before the checks of a
 * final state. What counts as a good end is mostly read from the stage itself, by visible text,
 * images and found objects.
 */
#include "core/managers/progress/ProgressManager.h"
#include "core/view/map/Map.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/BottomBar.h"
#include "support/game/GameTest.h"

#include <ranges>

namespace brisfolk {
namespace {

constexpr Point BESIDE_POPUP{5, 400};

class TheShell : public GameTest {
protected:
    void SetUp() override { start(Saves::settled()); }

    // The cast is to a reference, so if the shell's map events were something other than a Map it
    // would throw and fail the test there.
    Map& map() { return dynamic_cast<Map&>(shell().mapEvents()); }
    bool showsBottomBar() { return !app->findAll<BottomBar>().empty(); }

    // The state that a closed screen has to leave behind: the map is both seen and touchable
    // again, no building counts as open and the bottom bar is back.
    void expectMapAlone() {
        EXPECT_TRUE(map().visible() && map().touchable());
        EXPECT_EQ(app->openBuilding(), BuildingId::NONE);
        EXPECT_TRUE(showsBottomBar());
    }
};

TEST_F(TheShell, AScreenClosedAtAnyMomentOfItsSweepLeavesTheMap) {
    // With 0 the close request follows the opening with no time between them; the longer waits
    // catch the sweep further on.
    for (const double wait : {0, 200, 500, 790, 1000}) {
        SCOPED_TRACE(wait);
        shell().openScreen({BuildingId::BANK});
        // The reference does not keep the screen alive. It has to turn false after the close,
        // which proves that the screen is gone and not merely out of sight.
        const Ref<Screen> screen = *shell().currentScreen();
        app->advance(wait);
        app->closeScreen();
        expectMapAlone();
        EXPECT_FALSE(screen);
    }
}

TEST_F(TheShell, AScreenReplacedDuringEitherSweepLeavesOnlyTheNewOne) {
    for (const bool closing : {false, true}) {
        for (const double wait : {0, 200, 500}) {
            SCOPED_TRACE(::testing::Message() << closing << " " << wait);
            shell().openScreen({BuildingId::BANK});
            const Ref<Screen> bank = *shell().currentScreen();
            // When closing is set, the bank first comes to rest and is then sent away, so the wait
            // below falls into its closing sweep. Otherwise the same wait falls into its opening
            // sweep.
            if (closing) {
                app->settle();
                shell().closeScreen();
            }
            app->advance(wait);
            // The third value forces the request. Without it an open screen stands its ground, as
            // the next test shows with the university.
            shell().openScreen({BuildingId::SHOP, 0, true});
            app->settle();
            EXPECT_FALSE(bank);
            ASSERT_EQ(app->findAll<Screen>().size(), 1U);
            EXPECT_EQ(app->openBuilding(), BuildingId::SHOP);
            EXPECT_FALSE(map().visible() || map().touchable());
            app->tapText("Luxuries");
            app->settle();
            EXPECT_EQ(shell().currentScreen()->getSectionsIndex(), 1) << "the new screen takes touches";
            app->closeScreen();
            expectMapAlone();
        }
    }
}

TEST_F(TheShell, OnlyAForcedRequestOrTheSettingsReplaceAScreen) {
    app->open(BuildingId::BANK);
    const Ref<Screen> bank = *shell().currentScreen();
    // This request is not forced, so it is dropped and the bank stays.
    app->open(BuildingId::UNIVERSITY);
    EXPECT_EQ(app->openBuilding(), BuildingId::BANK);

    shell().closeScreen();
    // No time passes after the close request, so the shop arrives while the bank is still leaving.
    // Sections are counted from 1 in a request and from 0 by the screen: section 2 here is index 1
    // below.
    shell().openScreen({BuildingId::SHOP, 2, true});
    app->settle();
    EXPECT_FALSE(bank);
    ASSERT_EQ(app->findAll<Screen>().size(), 1U);
    EXPECT_EQ(shell().currentScreen()->getSectionsIndex(), 1);
    EXPECT_FALSE(map().visible() || map().touchable());

    // The summary tells what the life costs now.
    player().setAndChange({set(&Data::tops, 2)}, {add(&Data::xp, 1000)});
    // Counts the pending tasks afresh at each call, so the same lambda can show two of them before
    // the settings open and none afterwards.
    const auto lifeCostTasks = [] {
        return std::ranges::count_if(game().progress().tasks(), [](const Task& task) {
            return task.type == Task::LEVEL_UP || task.type == Task::PRESTIGE_RAISED;
        });
    };
    ASSERT_EQ(lifeCostTasks(), 2);
    // The shop is still open at this point, so the tap on the avatar has to replace a screen and
    // not just open one.
    app->tapImage("avatar_bg");
    app->settle();
    EXPECT_EQ(app->openBuilding(), BuildingId::SETTINGS);
    EXPECT_FALSE(showsBottomBar());
    EXPECT_EQ(lifeCostTasks(), 0);
    app->closeScreen();
    expectMapAlone();
}

TEST_F(TheShell, OnlyTheStockExchangeHasItsOwnMusicAndEveryCloseReturnsToTheTownsWithASwipe) {
    for (const BuildingId building : {BuildingId::STOCK, BuildingId::BANK}) {
        // The game starts anew for each building, with a residence because the street sign does
        // not show without one.
        start(Saves::settled({{"residence", 1}}));
        app->tapImage("street_sign");
        app->settle();
        ASSERT_EQ(map().district(), Map::District::SUBURBS);
        // Taking the played sounds also empties the list, so the next reading holds just what the
        // opening of the building played.
        app->audio.takePlayed();
        app->open(building);
        // The count is compared with a bool: one start of the theme for the stock exchange, none
        // for the bank.
        EXPECT_EQ(std::ranges::count(app->audio.takePlayed(), "theme1"), building == BuildingId::STOCK);
        app->closeScreen();
        EXPECT_THAT(app->audio.takePlayed(), ::testing::UnorderedElementsAre("city", "click_2"));
        // The log is searched from its end, because the town's theme may also stand there from the
        // start of the game and the latest entry is the one in question.
        const auto town =
            std::ranges::find(app->audio.log | std::views::reverse, "city", &RecordingAudio::Playing::sound);
        EXPECT_EQ(town->plays, 1) << "the town's theme is played once";
        // Each entry of the stock exchange's theme must have been stopped or given a fade, or it
        // would go on under the town's music. For the bank the condition holds with no such entry.
        EXPECT_TRUE(std::ranges::all_of(app->audio.log, [](const auto& played) {
            return played.sound != "theme1" || played.stopped || played.fadeSeconds;
        }));
    }
}

TEST_F(TheShell, ScrollingDownHidesTheBottomBarUntilThePageRests) {
    app->open(BuildingId::BANK, 2);
    app->press({100, 500});
    // The finger moves up by 80 units in all, which scrolls the page down. It stays on the glass
    // during the wait, so the page does not count as at rest yet.
    for (const double y : {480, 450, 420})
        app->moveFinger({100, y});
    app->advance(500);
    EXPECT_FALSE(showsBottomBar());
    app->release();
    app->settle();
    EXPECT_TRUE(showsBottomBar());
}

TEST_F(TheShell, TheBottomBarMovesOnlyAsItsStateAllowsAndTurnsBackFromWhereItStands) {
    // The same bar is watched through the whole test, across the opening of the bank and of the
    // settings.
    BottomBar& bar = *app->findAll<BottomBar>().at(0);
    const double rest = bar.y();
    shell().hideBottomMenu();
    EXPECT_EQ(bar.state, BottomBar::ONTOP) << "no screen is open";

    app->open(BuildingId::BANK);
    shell().hideBottomMenu();
    EXPECT_EQ(bar.state, BottomBar::HIDING);
    app->advance(150);
    const double halfway = bar.y();
    // y grows downwards, so a larger value means that the bar is on its way out. The margin of 10
    // makes sure that there is a real distance to turn back over.
    ASSERT_GT(halfway, rest + 10);
    shell().showBottomMenu();
    EXPECT_EQ(bar.state, BottomBar::SHOWING);
    app->advance(20);
    EXPECT_LT(bar.y(), halfway);
    // After 20 ms the bar has started back but is still more than 5 units below its rest, so it
    // turned where it stood and did not jump.
    EXPECT_GT(bar.y(), rest + 5);
    shell().hideBottomMenu();
    app->settle();
    EXPECT_EQ(bar.state, BottomBar::ONTOP) << "a slide in is not turned back";
    EXPECT_EQ(bar.y(), rest);
    EXPECT_TRUE(showsBottomBar());

    app->tapImage("avatar_bg");
    app->settle();
    ASSERT_EQ(bar.state, BottomBar::HIDDEN);
    shell().showBottomMenu();
    app->settle();
    EXPECT_EQ(bar.state, BottomBar::HIDDEN) << "the settings keep it away";
    // The argument overrides the settings' hold on the bar, which the plain call before it could
    // not do.
    shell().showBottomMenu(true);
    app->settle();
    EXPECT_EQ(bar.state, BottomBar::ONTOP);
    EXPECT_TRUE(showsBottomBar());
}

TEST_F(TheShell, ATapBesideAPopupClosesOnlyTheTopOneAndOnlyOnceItHasArrived) {
    shell().showPopup<GenericPopup>("Stubborn", "No close button", "OK");
    app->settle();
    GenericPopup::explain("Second", "Has one");
    // After 300 ms the second popup is still arriving, so the tap beside it must be ignored.
    app->advance(300);
    app->tap(BESIDE_POPUP);
    app->settle();
    EXPECT_TRUE(app->showsText("Second"));
    EXPECT_FALSE(app->showsText("Stubborn"));

    // The first tap closes the popup that has now arrived and uncovers the stubborn one. The
    // second finds a popup without a close button and must leave it standing.
    for (int taps = 0; taps < 2; ++taps) {
        app->tap(BESIDE_POPUP);
        app->settle();
        EXPECT_FALSE(app->showsText("Second"));
        EXPECT_TRUE(app->showsText("Stubborn"));
    }
}

TEST_F(TheShell, ASecondTapOnARisingPopupDoesNothing) {
    int proceeded = 0;
    shell().showPopup<GenericPopup>("Title", "Text", "Go", [&] { ++proceeded; });
    app->settle();
    // The place is looked up once, before the first tap, because that tap sends the popup away and
    // the second has to land on the same spot.
    const Point button = app->whereIsText("Go");
    app->tap(button);
    app->tap(button);
    EXPECT_EQ(proceeded, 1);
}

TEST_F(TheShell, APopupTallerThanTheCanvasScrolls) {
    // Forty line breaks push the button below the edge of the canvas, where its text does not
    // count as shown until the swipe brings it up.
    shell().showPopup<GenericPopup>("Title", std::string(40, '\n') + "End", "Go");
    app->settle();
    EXPECT_FALSE(app->showsText("Go"));
    app->swipe({240, 700}, {240, 200});
    app->advance(2000);
    EXPECT_TRUE(app->showsText("Go"));
}

TEST_F(TheShell, TheLockKeepsItsFirstMessageUntilEveryOwnerHasUnlocked) {
    // The addresses are what tells the owners apart; the values play no part. Both variables must
    // live until their unlock.
    const int first = 0, second = 0;
    shell().lock(&first, "First");
    shell().lock(&second, "Second");
    shell().unlock(&first);
    // The second owner still holds the lock, so the tap opens nothing and brings up the message.
    // It is the first owner's, although that owner has already let go.
    app->tapImage("avatar_bg");
    EXPECT_EQ(app->openBuilding(), BuildingId::NONE);
    EXPECT_TRUE(app->showsText("First"));
    EXPECT_FALSE(app->showsText("Second"));

    shell().unlock(&second);
    app->tapImage("avatar_bg");
    EXPECT_EQ(app->openBuilding(), BuildingId::SETTINGS);
}

TEST_F(TheShell, ASpotlightMovesAndClosesOnATapEvenInItsHole) {
    bool calledBack = false;
    shell().markElement({.target = {100, 100}, .text = "Old"});
    shell().markElement({.target = {240, 600}, .text = "New", .closeOnTap = true, .closeCallback = [&] {
                             calledBack = true;
                         }});
    app->settle();
    EXPECT_FALSE(app->showsText("Old"));
    // A mark that closes on a tap has the hint added to its text, so the search needs both parts.
    // The limit of 540 keeps the text clear above the hole at 600.
    EXPECT_LT(app->whereIsText("New\n\n" + Texts::UTIL_TAP_TO_CONTINUE).y, 540);

    app->tap({240, 600});
    // The mark is gone with the tap itself, but its callback comes later, within the next 100 ms.
    EXPECT_FALSE(shell().hasMark() || calledBack);
    app->advance(100);
    EXPECT_TRUE(calledBack);
}

TEST_F(TheShell, TheStreetSignAppearsWithALuxuryAndLeadsToTheSuburbs) {
    // A vehicle alone does not bring the sign; the residence does.
    player().setAndChange({set(&Data::vehicle, 1)});
    EXPECT_FALSE(app->showsImage("street_sign"));
    player().setAndChange({set(&Data::residence, 1)});
    app->tapImage("street_sign");
    EXPECT_EQ(map().district(), Map::District::SUBURBS);
    EXPECT_EQ(app->audio.timesPlayed("nature"), 1);
}

} // namespace
} // namespace brisfolk
