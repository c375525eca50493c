/*
 * Plays the hall of fame, with its pages of challenges, ranking and history, in a whole game
 * started from a made-up record. A test builds an avatar of a given age in minutes, opens the
 * building and checks texts, positions and pixel colours on the screen, along with the record
 * behind it and the calls sent to the game service. Earlier lives have to be in storage before the
 * game boots, so they are written by the setup's beforeBoot step and not after the start.
 */
#include "core/utils/LocalStorage.h"
#include "core/view/screens/HOF/RankingChart.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/components/Avatar.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Pages count from one here while the screen counts its sections from zero, hence the + 1 in
// shownPage and the - 1 where a section's availability is asked for.
enum Page { CHALLENGES = 1, RANKING, HISTORY };

/// A life that has reached nothing by itself, so many minutes old.
Json idler(int minutes, Json changes = {{"progress", 18}}) {
    // A caller that passes changes of its own loses the default progress of 18 and has to give it
    // again. An initTime among the changes is overwritten.
    changes["initTime"] = Saves::NOW - 60 * minutes;
    return Saves::newcomer(changes);
}

Json withReached(Json record, int group, int index) {
    // Opening all challenges first leaves the one at group and index as the sole reward waiting.
    record["challenges"] = Challenge::allOpen();
    record["challenges"][group][index] = ChallengeState::REACHED;
    return record;
}

class Fame : public GameTest {
protected:
    void startSignedIn(const Json& record) {
        start(record);
        app->gameService->signedIn = true;
        app->gameService->dispatchEvent(GameService::INITIALISED);
        // Drops the calls made while signing in, so that a later takeCalls returns what the test
        // itself caused.
        app->gameService->takeCalls();
    }

    void openHistory(std::vector<Saves::StoredLife> lives) {
        // The generation is one less than the number of lives, so the list must not be empty. The
        // avatar is 600 minutes old, the age at which the lives are compared.
        startWith({.record = idler(600, {{"progress", 20}, {"generation", lives.size() - 1}}),
                   .beforeBoot = [&](StageHarness&) { Saves::storeLives(lives); }});
        app->open(BuildingId::HOF, HISTORY);
    }

    // Page 0 leaves the choice of the page to the screen.
    void open(int page = 0) { app->open(BuildingId::HOF, page); }
    static int shownPage() { return shell().currentScreen()->getSectionsIndex() + 1; }

    Color colorAt(Point at) {
        const Pixel pixel = app->picture().at(static_cast<int>(at.x), static_cast<int>(at.y));
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }
    // The row's coloured strip is sampled three pixels from the left edge, level with the text.
    Color stripOf(std::string_view rowText) { return colorAt({3, app->whereIsText(rowText).y}); }
    // Repeats the blue channel in the other two and compares: 0xC8C8C8 passes, while 0x92C4A9
    // fails because its blue would give 0xA9A9A9.
    static bool isGrey(Color color) { return color == (color & 0xFF) * 0x010101; }
};

TEST_F(Fame, ItOpensOnTheChallengesOnlyForARewardThatTheTutorialHasComeTo) {
    // A reward that is reached at progress 12 does not bring up the challenges, nor does progress
    // 18 without a reward; it takes both.
    for (const auto& [record, page] : {std::pair(idler(10), RANKING),
                                       {withReached(idler(10, {{"progress", 12}}), 0, 0), RANKING},
                                       {withReached(idler(10), 0, 0), CHALLENGES}}) {
        start(record);
        open();
        EXPECT_EQ(shownPage(), page);
        EXPECT_FALSE(shell().currentScreen()->isSectionAvailable(HISTORY - 1));
    }
}

TEST_F(Fame, AClaimPaysOnceAndIsReportedEvenAfterTheDeadline) {
    const struct {
        int group, index, gems;
        Calls achievements;
    } cases[] = {{1, 0, 10, {"unlock ACH_GET_5K_IN_2_HOURS"}}, {2, 4, 20, {}}};
    // At 400 minutes the two hours named by the first achievement are long over, yet the claim
    // still pays and is reported. The second case pays 20 gems and unlocks nothing.
    for (const auto& [group, index, gems, achievements] : cases) {
        SCOPED_TRACE(group);
        startSignedIn(withReached(idler(400, {{"progress", 18}, {"xp", 330}, {"credits", 7}}), group, index));
        open();
        // The position is kept because the label changes with the first tap; the second tap then
        // lands on the same spot and must not pay again.
        const Point button = app->whereIsText(Texts::BUTTON_CLAIM);
        const std::size_t tags = app->findImage("price_tag_blue").size();
        app->tap(button);
        app->tap(button);

        EXPECT_EQ(data().challenges[group][index], ChallengeState::CLAIMED);
        EXPECT_EQ(data().credits, 7 + gems);
        // For 10 gems the experience grows by 10 * 4 * 2 = 80, from 330 to 410.
        EXPECT_EQ(data().xp, 330 + gems * 4 * 2);
        EXPECT_TRUE(app->showsText(Texts::BUTTON_COMPLETE));
        EXPECT_EQ(app->findImage("price_tag_blue").size(), tags - 1);
        EXPECT_EQ(app->audio.timesPlayed("victory"), 1);
        EXPECT_EQ(app->gameService->takeCalls(), achievements);
        const std::string value = std::to_string(group) + ":" + std::to_string(index);
        const Json event{{"type", "challenge"}, {"value", value}, {"param", value}, {"age", 400}};
        EXPECT_THAT(app->analyticsLog->takeCalls(), Contains("Progress " + event.dump()));

        // With the reward claimed nothing is waiting any more, so the reopened screen starts on
        // the ranking.
        reopenAfter(60);
        open();
        EXPECT_EQ(shownPage(), RANKING);
        EXPECT_EQ(data().challenges[group][index], ChallengeState::CLAIMED);
        EXPECT_EQ(data().credits, 7 + gems);
    }
}

TEST_F(Fame, APendingChallengeIgnoresTapsUntilItIsReachedAlsoWithoutServices) {
    startWith({.record = idler(10, {{"progress", 18}, {"credits", 0}}), .services = false});
    open(CHALLENGES);
    app->tapText(Texts::BUTTON_PENDING);
    EXPECT_EQ(data().challenges, Challenge::allOpen());

    // The raise goes through the player, which marks the challenge as reached while its page is
    // open; the pending button turns into a claim button without reopening.
    player().setAndChange({set(&Data::salary, 0.7)});
    app->tapInRow(Texts::CHALLENGE_SALARY, Texts::BUTTON_CLAIM);
    EXPECT_EQ(data().credits, 10);
}

TEST_F(Fame, ADeadlineThatPassesTakesTheButtonsAwayForGood) {
    start(idler(60));
    open(CHALLENGES);
    EXPECT_TRUE(app->showsText("Challenges to accomplish in 1 hour from start - \nfew seconds left"));
    const std::size_t pending = app->findText(Texts::BUTTON_PENDING).size();

    // The avatar is exactly 60 minutes old at the start, so 61 seconds carry it past the one-hour
    // deadline.
    app->advance(61'000);
    // Scrolls far one way and back, since the buttons must not return when the rows come into view
    // again.
    for (const double notches : {50, -50}) {
        app->turnWheel({240, 400}, notches);
        app->settle();
    }
    EXPECT_TRUE(app->showsText("Challenges to accomplish in 1 hour from start - Expired"));
    // Five challenges share the expired deadline; they lose their buttons and price tags, and
    // their rows fade to half opacity.
    EXPECT_EQ(app->findText(Texts::BUTTON_PENDING).size(), pending - 5);
    EXPECT_EQ(app->findImage("price_tag_blue").size(), pending - 5);
    EXPECT_FALSE(app->showsText(Texts::BUTTON_EXPIRED));
    EXPECT_EQ(app->findText("Earn $1k to claim reward.").at(0).object->alpha(), 0.5);
}

TEST_F(Fame, ThePageStartsAtTheFirstDeadlineThatIsStillAhead) {
    // At 1440 - 310 = 1130 minutes, 310 minutes of the first day are left, which the heading tells
    // as 5 hours 10 minutes. Its place near the top shows that the page has scrolled past the
    // earlier deadlines.
    start(idler(1440 - 310));
    open(CHALLENGES);
    EXPECT_LT(app->whereIsText("Challenges to accomplish in 1 day from start - \n5 hours 10 minutes left").y,
              200);
}

TEST_F(Fame, TheThreeScoresAreSubmitted) {
    // Cash starts one short of a million, so the work presses carry it over.
    startSignedIn(Saves::settled({{"cash", 999'999}, {"xp", 0}, {"investments", {0, 0, 0, 0, 0, 0, 0, 0}}}));
    for (int presses = 0; presses < 3; ++presses)
        app->tapImage("work_button");
    player().setAndChange({set(&Data::vehicle, 1)}, {add(&Data::xp, 320)});
    // The order of the scores is left open, but a score sent twice would fail the match.
    EXPECT_THAT(app->gameService->takeCalls(),
                testing::UnorderedElementsAre("score LEAD_YOUNG_MILLIONAIRE 60", "score LEAD_LEVEL 2",
                                              "score LEAD_PRESTIGE 3"));
}

TEST_F(Fame, TheRankingListsTheRichestFirst) {
    start(idler(1, {{"progress", 18}, {"cash", 5e6}}));
    open(RANKING);
    EXPECT_TRUE(app->showsText("$5.00M"));
    EXPECT_LT(app->whereIsText("player").y, app->whereIsText("Vela P.").y);
    EXPECT_EQ(stripOf("player"), 0x92C4A9U);
    EXPECT_EQ(stripOf("Orrin T."), 0xE48239U);
}

TEST_F(Fame, AnEarlierLifeIsShownInGreyAsItWasAtThisAge) {
    for (const bool hasPhoto : {true, false}) {
        SCOPED_TRACE(hasPhoto);
        openHistory({{.minutes = 1200,
                      .level = 16,
                      .prestige = 99,
                      .goods = 7,
                      .face = "photo",
                      .hasPhoto = hasPhoto},
                     {.minutes = 599, .assets = 0, .level = 1, .prestige = 0, .goods = 0}});
        // The avatar's 600 minutes are halfway through the earlier life's 1200, so about half of
        // its final values are due: 9 for level 16 and 50 for prestige 99.
        EXPECT_THAT(app->visibleTexts(), IsSupersetOf({"#1", "#2", "9", "50"}));
        for (const char* luxury : {"v4", "r4", "l4"})
            EXPECT_EQ(app->findImage(luxury).size(), 1U) << luxury;
        EXPECT_EQ(stripOf("#1"), 0xC8C8C8U);
        EXPECT_EQ(stripOf("#2"), 0x92C4A9U);

        // Keeps what lies inside the current screen, because the search also finds figures
        // elsewhere in the game.
        const auto history = [&](auto found) {
            std::erase_if(found, [&](auto* object) { return !shell().currentScreen()->contains(*object); });
            return found;
        };
        EXPECT_EQ(history(app->findAll<PhotoFace>()).size(), hasPhoto ? 1U : 0U);
        const auto figures = history(app->findAll<Avatar>());
        ASSERT_EQ(figures.size(), 2U);
        for (Avatar* figure : figures) {
            // The first row's figure stands more than 40 pixels above the second row's label,
            // which tells the two apart.
            const bool earlier = app->whereIs(*figure).y < app->whereIsText("#2").y - 40;
            // Samples the middle of the face, which has to be grey for the earlier life with or
            // without a photo.
            const Point face = figure->customFaceContainer().localToGlobal({0, figure->faceHeight() / 2});
            EXPECT_EQ(isGrey(colorAt(face)), earlier);
        }
    }
}

TEST_F(Fame, ADebtReadsAsADebt) {
    openHistory(
        {{.minutes = 300, .points = 1, .assets = -3000}, {.minutes = 599, .points = 1, .assets = 1000}});
    // The minus sign goes before the dollar sign in long and short amounts alike, and 10 hours are
    // the avatar's 600 minutes.
    EXPECT_THAT(app->visibleTexts(), IsSupersetOf({"-$3.00k", "$1k", "-$1k", "-$3k", "10 hours"}));
}

TEST_F(Fame, ALonePeakAmongTenThousandPointsIsDrawn) {
    const auto storePeak = [](StageHarness&) {
        Saves::storeLives({{.minutes = 10'000, .points = 10'000, .assets = 0}});
        // Edits the stored life, so it has to follow storeLives. A chart that drew every tenth
        // point would take 5000 and 5010 and miss this one.
        LocalStorage::editproperty("history")["assets"][5003]["v"] = 1e12;
    };
    startWith({.record = idler(10'000), .beforeBoot = storePeak});
    open(RANKING);
    const Point halfwayUp = app->findAll<RankingChart>().at(0)->localToGlobal({250, 110});
    // White would mean that nothing is drawn there; the line up to the peak has to cross this
    // height.
    EXPECT_NE(colorAt(halfwayUp), WHITE);
}

TEST_F(Fame, ALifeEndedFromTheSettingsIsComparedWithTheNext) {
    start(Saves::settled({{"cash", 5000}}));
    app->open(BuildingId::SETTINGS, 2);
    app->tapText(Texts::SETTINGS_RESTART);
    app->settle();
    // Both boxes use the same image, so the column comes from the image and the row from the
    // question. Unticking this one keeps the tutorial's progress.
    app->tap({app->whereIsImage("checkbox_checked").x, app->whereIsText(Texts::POPUP_RESTART_DESC_2).y});
    app->tapText(Texts::BUTTON_YES);
    app->settle();
    app->tapText(Texts::BUTTON_CONTINUE);
    app->advance(60'000);

    open(HISTORY);
    ASSERT_EQ(shownPage(), HISTORY);
    // A smaller y is higher up: the ended life's $5.00k belongs to the first row, above the new
    // life.
    EXPECT_LT(app->whereIsText("$5.00k").y, app->whereIsText("#2").y);
    EXPECT_NEAR(app->whereIsText("$5.00k").y, app->whereIsText("#1").y, 30);
    EXPECT_TRUE(isGrey(stripOf("#1")));
    EXPECT_EQ(stripOf("#2"), 0x92C4A9U);
}

} // namespace
} // namespace brisfolk
