/*
 * Buys and wears things through the shop's own buttons and follows the cash, the owned levels and
 * the signs on the page. Purchases are wrapped as actions, so that the inherited helpers can
 * compare the balance before and after them and leave out passive income. The last test leaves
 * money aside and moves a finger step by step to find where the bottom bar hides and returns.
 */
#include "SpendingTest.h"
#include "core/view/ui/BottomBar.h"
#include "platform/display/QuadSection.h"

namespace brisfolk {
namespace {

class ShopScreenTest : public SpendingTest {
protected:
    /// Taps the button under a picture.
    Action tapTile(std::string picture) {
        // The picture's name is copied into the action, and its place is looked up when the action
        // runs, so a page that has changed since is no trouble. The button lies 70 units below the
        // picture.
        return [=, this] { app->tap(app->whereIsImage(picture) + Point{0, 70}); };
    }
};

TEST_F(ShopScreenTest, ClothesAreBoughtInOrderAndWornAtOnce) {
    start(Saves::settled({{"cash", 230}, {"sex", "f"}}));
    app->open(BuildingId::SHOP);
    // The second level costs nothing here because it is not for sale before the first. Once that
    // is bought, 230 - 50 = 180 is left, and the same tap is refused for lack of cash.
    EXPECT_EQ(cashChangeOf(tapTile("fm2")), 0);
    EXPECT_EQ(cashChangeOf(tapTile("fm1")), -50);
    EXPECT_TRUE(isRefused(tapTile("fm2")));
    EXPECT_EQ(cashChangeOf(tapTile("fb1")), -100);

    EXPECT_EQ(std::tuple(data().tops, data().mids, data().bots), std::tuple(1, 1, 1));
    EXPECT_EQ(std::tuple(data().itemTop, data().itemMid, data().itemBot), std::tuple(1, 1, 1));
    EXPECT_EQ(data().expances, 150);
    EXPECT_EQ(app->findText("Select").size(), 3);
    EXPECT_EQ(app->findText("+1").size(), 3);
}

TEST_F(ShopScreenTest, OwnedClothesAreWornAgainForNothing) {
    start(Saves::settled({{"cash", 5}, {"tops", 2}, {"itemTop", 2}}));
    app->open(BuildingId::SHOP);
    // Level 2 is worn at the start, so going to 1 and then back to 2 makes both taps a real
    // change. The owned level must stay at 2 throughout.
    for (const int level : {1, 2}) {
        EXPECT_EQ(cashChangeOf(tapTile("mt" + std::to_string(level))), 0);
        EXPECT_EQ(data().itemTop, level);
        EXPECT_EQ(data().tops, 2);
    }
}

TEST_F(ShopScreenTest, LuxuriesAreBoughtLevelByLevelUpToTheLast) {
    start(Saves::settled({{"cash", 800'000}, {"vehicle", 6}}));
    app->open(BuildingId::SHOP, 2);
    EXPECT_EQ(cashChangeOf([&] { app->tapInRow("Supersport car", "Buy"); }), -750'000);
    app->settle();
    EXPECT_FALSE(app->showsImage("v7"));
    EXPECT_TRUE(app->showsImage("v8"));
    EXPECT_TRUE(app->showsText("+10"));

    const Action buyLast = [&] { app->tapInRow("Helicopter", "Buy"); };
    // The car has left 800,000 - 750,000 = 50,000, far below the 8 million of the helicopter.
    EXPECT_TRUE(isRefused(buyLast));
    setCash(20e6);
    EXPECT_EQ(cashChangeOf(buyLast), -8e6);
    app->settle();
    // 12 million are left, enough for another one, so it is the end of the levels and not the
    // price that stops this tap.
    EXPECT_EQ(cashChangeOf(buyLast), 0);
    EXPECT_EQ(data().vehicle, 8);
    EXPECT_TRUE(app->showsImage("v8"));
    EXPECT_FALSE(app->showsText("+10") || app->showsText("+0"));
}

TEST_F(ShopScreenTest, AQuickRunOfTapsBuysOneLuxuryAndAFreshTapTheNext) {
    start(Saves::settled({{"cash", 10'000}}));
    app->open(BuildingId::SHOP, 2);
    const double rowY = app->whereIsText("Scooter").y;
    std::vector<Sighting> buttons = app->findText("Buy");
    // Several rows have a button with this text, so the one nearest in height to the scooter's
    // name is taken.
    const Point buy = std::ranges::min(buttons, {}, [rowY](const Sighting& button) {
                          return std::abs(button.spot.y - rowY);
                      }).spot;
    // No time passes between the taps. The 9,100 left after the first would pay for the next
    // vehicle at 4,900, so cash is not what holds the second one back.
    EXPECT_EQ(cashChangeOf([&] {
                  app->tap(buy);
                  app->tap(buy);
              }),
              -900);
    EXPECT_EQ(data().vehicle, 1);

    app->settle();

    EXPECT_EQ(cashChangeOf([&] { app->tap(buy); }), -4'900);
    EXPECT_EQ(data().vehicle, 2);
}

TEST_F(ShopScreenTest, ALargerResidenceShowsAtOnceHowFullTheStaminaIs) {
    start(Saves::settled({{"cash", 20'000}, {"energy", 180}}));
    app->open(BuildingId::SHOP, 2);
    app->tapInRow("Caravan", "Buy");
    app->settle();
    const auto& ring = *app->findAll<QuadSection>().front();
    // The new home raises the limit to 270. The ring is not linear: 180 of 270 is a share of 2/3,
    // and (4/9 + 2/3) / 2 fills it to about 0.556.
    const double share = data().energy() / 270;
    EXPECT_NEAR(ring.ratio(), (share * share + share) / 2, 0.001);
}

TEST_F(ShopScreenTest, ScrollingDownPutsTheBottomBarAwayUntilTheScrollTurnsOrEnds) {
    start(Saves::settled());
    app->open(BuildingId::SHOP);
    const BottomBar& bar = *app->findAll<BottomBar>().at(0);
    // Both helpers let a second pass before they read the state, so that a slide under way has
    // ended.
    const auto shown = [&] {
        app->advance(1000);
        return bar.state == BottomBar::ONTOP;
    };
    const auto hidden = [&] {
        app->advance(1000);
        return bar.state == BottomBar::HIDDEN;
    };

    // Past the threshold of a drag the page follows the finger unit for unit, from 2 units down.
    app->press({240, 600});
    app->moveFinger({240, 590});
    // The page stands at 2 after the first move and at 5 after this one, which is the limit
    // itself. The next move takes it to 8, and the bar goes.
    app->moveFinger({240, 587});
    EXPECT_TRUE(shown()) << "5 units are not yet more than 5";
    app->moveFinger({240, 584});
    EXPECT_TRUE(hidden());
    // Three units back are too few, but with the three of the next move they make 6, which is more
    // than 5.
    app->moveFinger({240, 587});
    EXPECT_TRUE(hidden()) << "small moves back add up";
    app->moveFinger({240, 590});
    EXPECT_TRUE(shown());
    app->moveFinger({240, 500});
    EXPECT_TRUE(hidden());
    app->release();
    EXPECT_TRUE(shown()) << "the end of a scroll";

    app->press({240, 600});
    app->moveFinger({240, 500});
    EXPECT_TRUE(hidden());
    // The finger goes far beyond the canvas to push the page to its end, where the bar returns
    // although the scroll has not turned and the finger is still down.
    app->moveFinger({240, -2000});
    EXPECT_TRUE(shown()) << "the end of the page";
    app->release();
}

} // namespace
} // namespace brisfolk
