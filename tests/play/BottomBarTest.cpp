#include "PurchaseTest.h"

#include "core/utils/NumParser.h"
#include "core/view/ui/bottombar/ButtonBadge.h"
#include "core/view/ui/bottombar/Particle.h"
#include "core/view/ui/bottombar/RoundButton.h"
#include "platform/display/QuadSection.h"

namespace brisfolk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Draws that make the rewarded videos or the interstitials the first network to be asked.
constexpr double PICK_VIDEO = 0.9;
constexpr double PICK_INTERSTITIAL = 0.1;

class BottomBarTest : public PurchaseTest {
protected:
    void startExhausted(Json changes = Json::object()) {
        // Set last, so an energy passed in the changes is overwritten; a test that needs another
        // value sets it after the start.
        changes["energy"] = 0;
        startWithStore(Saves::settled(changes));
    }

    // The other buttons are found from this point: extra cash 128 to the right, the lottery 128 to
    // the left, the refill at {58, -110}.
    Point workButton() const { return {240, GameContext::HEIGHT - 80.0}; }
    void tapRefill() { app->tapImage("icon_energy_big"); }
    void tapExtraCash() { app->tap(workButton() + Point{128, 0}); }
    void tapAdvert(double draw) {
        // The draw must be in place before the tap, which uses it to pick the network. The draw
        // for the reward is scripted later, before the advert closes.
        app->chance.scripted = {draw};
        app->tapImage("round_button_ad");
    }
    bool showsRefillOptions() { return app->showsImage("round_button_ad"); }
    // Needs at least one ring on the screen, since front() of an empty list is undefined.
    QuadSection& ring() { return *app->findAll<QuadSection>().front(); }

    /// What the badges in view read; a price is followed by "g".
    std::vector<std::string> badges() {
        std::vector<std::string> all;
        for (const ButtonBadge* badge : app->findAll<ButtonBadge>()) {
            // Each badge adds an entry even when nothing in it is visible, so the size of the list
            // is the number of badges. The reference is used only until the next entry is added.
            std::string& reads = all.emplace_back();
            for (const auto& part : badge->children()) {
                if (const auto* label = dynamic_cast<TextField*>(part.get()); label && label->visible())
                    reads += label->text();
                if (dynamic_cast<Image*>(part.get()) && part->visible())
                    reads += "g";
            }
        }
        return all;
    }

    void setStep(int step) { player().setAndChange({set(&Data::progress, step)}); }
};

TEST_F(BottomBarTest, APressWorksAsManyUnitsAsTheVehicleAllowsAndWholeEnergyRemains) {
    struct Case {
        int vehicle;
        double energy;
        int units;
    };
    // The units are the smaller of what the vehicle allows and the whole part of the energy:
    // vehicle 3 allows 6, so 50 gives 6, 3.7 gives 3 and 0.5 gives none.
    for (const auto [vehicle, energy, units] : {Case{0, 5, 1}, {3, 50, 6}, {3, 3.7, 3}, {3, 0.5, 0}}) {
        SCOPED_TRACE(energy);
        start(Saves::settled({{"vehicle", vehicle}, {"energy", energy}}));
        const double cash = data().cash();
        const double income = player().getTotalIncomePerClick() * units;
        app->tap(workButton());
        EXPECT_EQ(data().xp, 1000 + units);
        EXPECT_NEAR(data().cash(), cash + income, 0.02);
        // The particle is looked for at 300 ms and must be gone by 800 ms.
        app->advance(300);
        std::vector<std::string> floating;
        for (const Particle* particle : app->findAll<Particle>())
            floating.push_back(particle->text());
        // Builds a list with one copy of the text, or with none if nothing was earned.
        EXPECT_EQ(floating, std::vector(units > 0 ? 1 : 0, "+ $" + NumParser::parse(income)));
        app->advance(500);
        EXPECT_THAT(app->findAll<Particle>(), IsEmpty());
    }
}

TEST_F(BottomBarTest, APressIntoTheNextLevelIsHeardAndTellsTheNewLifeCost) {
    // One point short of the next level, so a single press reaches it.
    start(Saves::settled({{"xp", Player::INITIAL_XP - 1}}));
    // Empties the list of sounds, so that only those of the press are counted.
    app->audio.takePlayed();
    app->tap(workButton());
    app->settle();
    EXPECT_EQ(player().getLevel(), 2);
    EXPECT_THAT(app->audio.takePlayed(), ::testing::Contains("success").Times(1));
    EXPECT_TRUE(app->showsText("Level UP! Your life cost has increased by $0.01/s"));
}

TEST_F(BottomBarTest, HoldingRepeatsAtTheVehiclesPaceUntilTheEnergyIsGone) {
    start(Saves::settled({{"energy", 40}}));
    app->hold(workButton(), 1200);
    EXPECT_EQ(data().xp, 1003);

    player().setAndChange({set(&Data::vehicle, 1)});
    app->hold(workButton(), 1100);
    // The first hold made 3 presses of one unit. This one makes 5 presses of two, which gives 13
    // points and 8 clicks in total.
    EXPECT_EQ(data().xp, 1013);
    EXPECT_EQ(app->audio.timesPlayed("click_1"), 8);
    EXPECT_EQ(app->audio.timesPlayed("click_3"), 0);
    EXPECT_FALSE(showsRefillOptions());

    app->hold(workButton(), 6000);
    // The remaining 27 units are used up, the last one by itself, and then the repeating stops
    // although the button is still held.
    EXPECT_EQ(data().xp, 1040);
    EXPECT_TRUE(app->showsImage("work_button_disabled"));
    EXPECT_TRUE(showsRefillOptions());

    app->fastForward(20'000, 500);
    EXPECT_TRUE(app->showsImage("work_button"));
    EXPECT_FALSE(showsRefillOptions());
}

TEST_F(BottomBarTest, TheRingBreathesOnlyWhileEnergyComesBackAndCatchesUpAfterAPause) {
    start(Saves::settled({{"energy", 90}}));
    EXPECT_NEAR(ring().ratio(), 0.375, 0.002);
    app->advance(600);
    // While energy comes back the ring fades in and out; the press stops this and the ring returns
    // to full opacity.
    EXPECT_LT(ring().alpha(), 0.7);
    app->tap(workButton());
    app->advance(900);
    EXPECT_EQ(ring().alpha(), 1);

    // After an hour away the energy is full, so the ring must have caught up and stand still.
    app->leaveFor(3'600'000);
    app->advance(2000);
    EXPECT_EQ(ring().ratio(), 1);
    EXPECT_EQ(ring().alpha(), 1);
}

TEST_F(BottomBarTest, TheLastFreeRefillFillsTheRingAndLeavesAPriceForNextTime) {
    startExhausted({{"refills", 1}, {"credits", 100}});
    // The two ones are the free refill and the free lottery ticket, and 60g is the price of extra
    // cash.
    EXPECT_THAT(badges(), UnorderedElementsAre("1", "1", "60g"));
    tapRefill();
    EXPECT_EQ(data().energy(), 180);
    EXPECT_EQ(data().refills, 0);
    EXPECT_EQ(data().credits, 100);
    EXPECT_EQ(app->audio.timesPlayed("fillup"), 1);
    app->advance(650);
    EXPECT_EQ(ring().ratio(), 1);
    app->settle();
    EXPECT_FALSE(showsRefillOptions());
    EXPECT_THAT(badges(), UnorderedElementsAre("1", "60g"));

    // The refill button hides while there is enough energy, so the energy is emptied again to see
    // its new badge.
    player().setAndChange({set(&Data::energy, 0)});
    app->settle();
    EXPECT_THAT(badges(), UnorderedElementsAre("1", "60g", "40g"));
    const Point button = app->whereIsImage("icon_energy_big");
    app->tap(button);
    app->tap(button);
    EXPECT_EQ(data().energy(), 180);
    // One refill costs 40 gems, which leaves 60 of the 100.
    EXPECT_EQ(data().credits, 60) << "a double tap pays once";
    EXPECT_THAT(takeEvents(), ElementsAre(R"(Premium_item {"cost":40,"item":"refill"})"));
}

TEST_F(BottomBarTest, AFreeRefillAsksFirstAboveTwentyEnergy) {
    for (const double energy : {19.9, 25.0}) {
        startExhausted();
        // The energy is set after the start, because startExhausted always begins at 0.
        player().setAndChange({set(&Data::energy, energy)});
        tapRefill();
        app->settle();
        ASSERT_EQ(app->showsText(Texts::POPUP_CONFIRM_REFILL), energy > 20);
        if (energy > 20) {
            // Nothing is taken until the question is answered.
            EXPECT_EQ(data().refills, 3);
            app->tapText(Texts::BUTTON_YES);
        }
        EXPECT_EQ(data().refills, 2);
        EXPECT_EQ(data().energy(), 180);
    }
}

TEST_F(BottomBarTest, ADoubleTapTakesOneFreeRefillAndAsksNothing) {
    startExhausted();
    const Point button = app->whereIsImage("icon_energy_big");
    app->tap(button);
    // The first tap has already raised the energy to 180, above the limit of twenty, so a second
    // tap treated as new would bring up the question.
    app->tap(button);
    app->settle();
    EXPECT_EQ(data().refills, 2);
    EXPECT_FALSE(app->showsText(Texts::POPUP_CONFIRM_REFILL));
}

TEST_F(BottomBarTest, OneGemShortOpensTheGemShopWhosePurchaseIsReportedUnderThatNeed) {
    struct Case {
        std::string need;
        int gems;
        Point offset;
    };
    // Each case has one gem less than its price: 40 for the refill, 60 for cash and 80 for the
    // lottery.
    for (const auto& [need, gems, offset] :
         {Case{"refill", 39, {58, -110}}, {"cash", 59, {128, 0}}, {"lottery", 79, {-128, 0}}}) {
        SCOPED_TRACE(need);
        startExhausted({{"refills", 0}, {"lotteries", 0}, {"credits", gems}});
        app->tap(workButton() + offset);
        app->settle();
        ASSERT_TRUE(showsGemShop());
        tapBuy(5);
        app->store->sell("gems200");
        app->settle();
        // The full 200 gems are added, so the thing first wanted is not bought along with them.
        // Only the lottery opens by itself afterwards.
        EXPECT_EQ(data().credits, gems + 200);
        EXPECT_THAT(takeEvents(), ElementsAre(R"(IAP {"amount":200,"context":")" + need +
                                              R"(","cost":4.99,"currency":"EUR"})"));
        EXPECT_EQ(app->showsText(Texts::POPUP_LOTTERY_DESC), need == "lottery");
    }
}

TEST_F(BottomBarTest, ExtraCashClearsEvenAHugeDebtAndThenOffersTheUsualAmount) {
    start(Saves::late({{"credits", 60}}));
    // The debt is larger than the usual $99k, so the offer grows to $150k to clear it.
    player().setAndChange({set(&Data::cash, -150'000)});
    EXPECT_TRUE(app->showsText("$150k"));
    tapExtraCash();
    EXPECT_EQ(data().credits, 0);
    EXPECT_NEAR(data().cash(), 0, 1000);
    EXPECT_TRUE(app->showsText("$99k"));
    EXPECT_THAT(takeEvents(), ElementsAre(R"(Premium_item {"cost":60,"item":"cash"})"));
}

TEST_F(BottomBarTest, AnAdvertFallsBackToTheOtherNetworkAndGivesAQuarterToAHalfOfTheEnergy) {
    startExhausted();
    tapAdvert(PICK_VIDEO);
    // The failed video makes the game ask the other network, which shows its advert as soon as it
    // is ready.
    app->videos->dispatchEvent(RewardedNetwork::LOAD_ERROR);
    app->interstitials->dispatchEvent(InterstitialNetwork::AD_READY);
    EXPECT_EQ(app->interstitials->takeCalls(), (Calls{"request", "show"}));
    tapRefill();
    EXPECT_EQ(data().refills, 3) << "the game is locked";
    EXPECT_TRUE(app->showsText("Loading Ad..."));

    // The reward runs from a quarter to a half of 180: a draw of 0 gives 45, and one of 0.999
    // gives almost 90.
    app->chance.scripted = {0};
    app->interstitials->dispatchEvent(InterstitialNetwork::CLOSED);
    EXPECT_EQ(data().energy(), 45);
    EXPECT_FALSE(app->showsText("Loading Ad..."));
    EXPECT_EQ(app->audio.timesPlayed("fillup"), 1);
    EXPECT_THAT(takeEvents(), ElementsAre(R"(Ad {"reward":"refill"})"));

    player().setAndChange({set(&Data::energy, 0)});
    app->settle();
    tapAdvert(PICK_INTERSTITIAL);
    // The same fallback in the other direction.
    app->interstitials->dispatchEvent(InterstitialNetwork::NO_AD);
    app->videos->finishLoading();
    app->chance.scripted = {0.999};
    app->videos->close(true);
    EXPECT_NEAR(data().energy(), 90, 0.1);
}

TEST_F(BottomBarTest, AnAdvertLeftEarlyOrNotFoundGivesNothingAndCanBeTriedAgain) {
    startExhausted();
    tapAdvert(PICK_VIDEO);
    app->videos->finishLoading();
    // The video was closed before its end, so there is no reward, but the next try must work.
    app->videos->close(false);
    EXPECT_FALSE(app->showsText("Loading Ad..."));

    // With the second network refusing as well, the failed video ends the search and the loading
    // text goes away.
    app->interstitials->refuses = true;
    tapAdvert(PICK_VIDEO);
    EXPECT_TRUE(app->showsText("Loading Ad..."));
    app->videos->dispatchEvent(RewardedNetwork::LOAD_ERROR);
    EXPECT_FALSE(app->showsText("Loading Ad..."));
    // Not compared with 0, because a little energy comes back in the meantime.
    EXPECT_LT(data().energy(), 1);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(BottomBarTest, WithoutServicesOnlyTheAdvertIsOutOfUse) {
    startWith({.record = Saves::settled({{"energy", 0}, {"credits", 60}}), .services = false});
    // Exactly one round button is faded to 0.6.
    EXPECT_EQ(std::ranges::count(app->findAll<RoundButton>(), 0.6, &RoundButton::alpha), 1);
    app->tapImage("round_button_ad");
    EXPECT_FALSE(app->showsText("Loading Ad..."));

    // The refill comes first, since without energy the press on the work button would earn
    // nothing.
    tapRefill();
    app->tap(workButton());
    tapExtraCash();
    EXPECT_EQ(data().xp, 1001);
    EXPECT_EQ(data().credits, 0);
}

TEST_F(BottomBarTest, ABadgeFinishesOneChangeBeforeTheNextAndItsButtonWaits) {
    start(Saves::settled());
    player().setAndChange({set(&Data::lotteries, 0)});
    player().setAndChange({set(&Data::lotteries, 2)});
    app->advance(800);
    // The badge is still busy with the change to 0 and shows the price, although the data already
    // holds 2. A tap in this state is ignored, and after the animations the badge reads 2.
    EXPECT_THAT(badges(), UnorderedElementsAre("80g", "60g"));
    app->tapImage("icon_lottery");
    app->settle();
    EXPECT_THAT(badges(), UnorderedElementsAre("2", "60g"));
    EXPECT_FALSE(app->showsText(Texts::POPUP_LOTTERY_DESC));

    app->tapImage("icon_lottery");
    app->settle();
    EXPECT_TRUE(app->showsText(Texts::POPUP_LOTTERY_DESC));
}

TEST_F(BottomBarTest, StartsWithWhatTheTutorialHasRevealedSoFar) {
    struct Case {
        int step;
        bool work, gauge;
        std::size_t roundButtons;
    };
    for (const auto [step, work, gauge, roundButtons] : {Case{0, false, false, 0},
                                                         {1, true, false, 0},
                                                         {2, true, true, 0},
                                                         {7, true, true, 0},
                                                         {9, true, true, 1},
                                                         {18, true, true, 2},
                                                         {20, true, true, 2}}) {
        SCOPED_TRACE(step);
        start(Saves::newcomer({{"progress", step}, {"salary", step > 0 ? 1 : 0}}));
        // Makes sure that the start itself did not move the tutorial on, or the row would test
        // another step.
        ASSERT_EQ(data().progress, step);
        EXPECT_EQ(app->showsImage("suitcase"), work);
        EXPECT_EQ(app->showsImage("work_btn_outline"), gauge);
        EXPECT_EQ(app->findAll<RoundButton>().size(), roundButtons);
        EXPECT_EQ(badges().size(), roundButtons);
    }
}

TEST_F(BottomBarTest, ExtraCashComesWithTheShopAndTheLotteryOnceWithTheTutorialsEnd) {
    start(Saves::newcomer({{"progress", 7}, {"salary", 1}}));
    app->open(BuildingId::EMPLOYMENT_OFFICE);
    EXPECT_THAT(badges(), IsEmpty());
    app->closeScreen();
    app->open(BuildingId::SHOP);
    // The ticket count changes while the lottery button is not there yet, so its badge must show
    // the price when it appears.
    player().setAndChange({set(&Data::lotteries, 0)});
    app->advance(1500);
    EXPECT_THAT(badges(), ElementsAre("60g"));

    setStep(18);
    app->advance(600);
    EXPECT_FALSE(app->showsImage("icon_lottery"));
    app->settle();
    setStep(19);
    EXPECT_TRUE(app->showsImage("icon_lottery"));
    // The steps 18 and 19 both have the lottery on view. A single 80g shows that it was added
    // once.
    EXPECT_THAT(badges(), UnorderedElementsAre("80g", "60g"));
}

} // namespace
} // namespace brisfolk
