/*
 * Runs the game on the local services instead of the test doubles and checks purchases, adverts
 * and the sign-in, above all across a kill. The services write to a temporary folder that belongs
 * to the fixture, so a game started again in the same test finds what the last one left. The
 * outcomes of purchases and adverts are gathered in one list, in the order in which they arrive.
 */
#include "api/proxy/AdsProxy.h"
#include "api/proxy/PaymentsProxy.h"
#include "api/proxy/SocialProxy.h"
#include "platform/services/local/LocalGameService.h"
#include "platform/services/local/LocalServices.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

/// The game on the services that a desktop player gets.
class StandInsTest : public GameTest {
protected:
    void startLocal(GameSetup setup) {
        setup.services = false;
        // The local services are installed before the game boots, since it already turns to them
        // as it starts: a purchase left open is recovered then.
        setup.beforeBoot = [this](StageHarness&) { installLocalServices(folder.path); };
        startWith(std::move(setup));
    }

    // Starts the game again from what the running one has stored. References into the old game
    // must not be used afterwards.
    void killAndReopen() { startLocal(app->later(1)); }

    void askToBuy(const std::string& id) {
        Quibro::payments()->purchase(
            id, [this](bool success, int, const std::string&) { answers.push_back(success); });
        app->settle();
    }

    /// The draw decides between the two networks.
    void askForAdvert(double draw) {
        // The tests use 0.9 for the advert that has to be watched to its end and 0.1 for the one
        // that can be skipped with its reward.
        app->chance.scripted = {draw};
        Quibro::ads()->displayAd([this](bool rewarded) { answers.push_back(rewarded); });
        app->settle();
    }

    TempFolder folder;
    std::vector<bool> answers;
};

TEST_F(StandInsTest, TheTestStoreSellsForNothingAndCanBeLeft) {
    startLocal({.record = Saves::settled({{"credits", 7}})});
    EXPECT_EQ(Quibro::payments()->getProductPrice("gems2000"), 19.99);
    app->open(BuildingId::BANK);

    askToBuy("gems2000");
    EXPECT_TRUE(app->showsTextWith("charges nothing"));
    app->tapText("Cancel");
    askToBuy("gems2000");
    // The second way out. The key must close the store alone and leave the bank under it open.
    app->pressKey(Key::BACK);
    app->settle();
    EXPECT_EQ(app->openBuilding(), BuildingId::BANK);
    EXPECT_EQ(data().credits, 7);

    askToBuy("gems2000");
    const Point buy = app->whereIsText("Buy for free");
    app->tap(buy);
    app->tap(buy);
    app->settle();
    // One answer for each request: cancelled, left by the key, and bought. The second tap on the
    // button adds no fourth.
    EXPECT_EQ(answers, (std::vector{false, false, true}));
    // The 7 from the save and 2,200 for this product.
    EXPECT_EQ(app->savedRecord()["credits"], 2207);
    EXPECT_FALSE(app->showsText("Test store"));
    app->closeScreen();
    EXPECT_EQ(app->openBuilding(), BuildingId::NONE);
}

TEST_F(StandInsTest, GemsArriveOnceInWhicheverFrameTheGameIsKilled) {
    startLocal({.record = Saves::settled({{"credits", 0}})});
    for (int frames = 0; frames < 3; ++frames) {
        askToBuy("gems500");
        const Point buy = app->whereIsText("Buy for free");
        app->press(buy);
        // Held by the store after no frame, consumed after one, and credited after two.
        app->stage.touchEnded(buy);
        // The frames are run one by one here, so the kill below falls at a known step of the
        // purchase.
        for (int frame = 0; frame < frames; ++frame)
            app->loop.runFrame();
        // Earlier rounds have left 500 * frames. After two frames this round's gems are in as
        // well, 1,500 in all; with fewer they come with the restart, as the check after it shows.
        EXPECT_EQ(data().credits, 500 * (frames < 2 ? frames : frames + 1));
        // The store's own books reach the disk whether or not the game has heard of it.
        app->storage.flush();
        killAndReopen();
        EXPECT_EQ(data().credits, 500 * (frames + 1)) << frames;
    }
}

TEST_F(StandInsTest, GemsRecoveredBeforeThereIsAnAvatarSurviveAKill) {
    startLocal({});
    // Read and not assumed, because a new game begins with a balance of its own.
    const int before = data().credits;
    askToBuy("gems200");
    app->tapText("Buy for free");
    app->settle();
    killAndReopen();
    app->tapText(Texts::BUTTON_CONTINUE);
    app->settle();
    EXPECT_EQ(data().credits, before + 200);
}

TEST_F(StandInsTest, AnAdvertLastsFiveSecondsAndOnlyAVideoMustBeWatchedToItsEnd) {
    startLocal({.record = Saves::settled()});
    askForAdvert(0.9);
    EXPECT_TRUE(app->showsTextWith("stand-in"));
    // The settling inside askForAdvert has already used some of the five seconds, and these 3.9
    // still do not complete them.
    app->advance(3900);
    EXPECT_TRUE(answers.empty());
    app->settle();
    EXPECT_FALSE(app->showsTextWith("stand-in"));

    askForAdvert(0.9);
    app->tapText("Leave, no reward");
    // Longer than the whole advert, so a late second answer from the one just left would show in
    // the list.
    app->advance(6000);
    askForAdvert(0.1);
    app->tapText("Skip");
    app->settle();
    EXPECT_EQ(answers, (std::vector{true, false, true}));
}

TEST_F(StandInsTest, TheFirstStartSignsInAndASignOutIsRemembered) {
    startLocal({.record = Saves::settled()});
    player().setAndChange({}, {add(&Data::xp, 5000)});
    Quibro::social()->signOut({});
    app->settle();
    // The level is stored as the score and is still on the disk after the sign-out.
    EXPECT_EQ(app->storage.disk->read(std::string(LocalGameService::OBJECT), "score:LEAD_LEVEL"),
              player().getLevel());

    killAndReopen();
    // The service is ready again, but it must not sign the player in by itself as on the first
    // start.
    EXPECT_TRUE(Quibro::social()->isInited);
    EXPECT_FALSE(Quibro::social()->isSignedIn);
}

} // namespace
} // namespace brisfolk
