/*
 * Exercises the bar above the screens: its counters, tabs and refusals, and the panel that the
 * avatar unfolds. A test changes the player's record or taps the stage, lets the animation run
 * part of the way or to its end, and then looks up what the bar shows. Parts are found by their
 * text or by height and colour, so a moving or flashing part is looked up while at rest and then
 * followed through its reference. Stopping halfway through an animation is how the tests prove
 * that a second change in the middle of it ends in the right state.
 */
#include "core/view/ui/TopBar.h"

#include "core/data/Style.h"
#include "core/managers/progress/Progress.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/NumParser.h"
#include "core/utils/TextCase.h"
#include "core/view/popups/PurchasePremiumCurrencyPopup.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/components/Avatar.h"
#include "platform/display/Quad.h"
#include "support/game/GameTest.h"

#include <set>

namespace brisfolk {
namespace {

class TopBarTest : public GameTest {
protected:
    static TopBar& bar() { return shell().topBar(); }

    // Takes the first match that lies inside the bar, so equal texts on the screen below do not
    // count, and returns null when there is none.
    template <class T>
    T* findInBar(const std::function<bool(const T&)>& wanted) {
        for (T* object : app->findAll<T>())
            if (bar().contains(*object) && wanted(*object))
                return object;
        return nullptr;
    }
    TextField* text(const std::string& text) {
        return findInBar<TextField>([&](const TextField& field) { return field.text() == text; });
    }
    // Both values must match exactly. A part that flashes is therefore fetched once, before its
    // colour changes.
    Quad* quad(double height, Color color) {
        return findInBar<Quad>(
            [&](const Quad& quad) { return quad.height() == height && quad.color() == color; });
    }
    // Needs an open screen, as the titles come from its sections. The bar shows them with a
    // capital first letter, so the search text is built the same way.
    TextField* tab(int index) {
        return text(upperCaseFirst(shell().currentScreen()->getSections()[index]->title()));
    }
    double figureScale() {
        return findInBar<Avatar>([](const Avatar&) { return true; })->scaleX();
    }

    /// The cash then stays as the test sets it.
    void startWithoutIncome(const Json& changes = Json::object()) {
        start(Saves::settled(changes));
        // Lets more than a second of play pass before the timer stops; from then on no income
        // moves the cash.
        app->advance(1100);
        player().stopTimer();
    }
    void setCash(double dollars) {
        player().setAndChange({set(&Data::cash, dollars)});
        // The counter rolls towards a new amount, so its text is final only after settling.
        app->settle();
    }
};

TEST_F(TopBarTest, ShowsDebtInRedAndNothingDimmed) {
    startWithoutIncome();
    const struct {
        double cash;
        const char* text;
        Color color;
        double alpha;
    } cases[] = {{-9999, "-$9.99k", Style::COLOR_TEXT_NEGATIVE, 1},
                 {0.004, "$0.00", WHITE, 0.3},
                 {1234567, "$1.23M", WHITE, 1},
                 {-0.004, "$0.00", WHITE, 0.3}};
    for (const auto& expected : cases) {
        setCash(expected.cash);
        // The topmost of two equal amounts is the cash.
        const TextField* counter = text(expected.text);
        ASSERT_TRUE(counter) << expected.cash;
        // The right half of the bar, which confirms that the match is the cash.
        EXPECT_GT(app->whereIs(*counter).x, 240);
        EXPECT_EQ(counter->color(), expected.color) << expected.cash;
        EXPECT_EQ(counter->alpha(), expected.alpha) << expected.cash;
    }
}

TEST_F(TopBarTest, CashRollsThroughTheIncomeAndSettlesWhenTheIncomeChanges) {
    start(Saves::settled({{"cash", 0}, {"investments", {10, 5, 0, 0, 0, 0, 0, 0}}}));
    EXPECT_TRUE(text("+$" + NumParser::parse(player().getPassiveIncome()) + "/s"));
    std::set<std::vector<std::string>> seen;
    // Ten looks within one second. More than three different ones mean that the cash rolls between
    // the seconds instead of jumping once.
    for (int step = 0; step < 10; ++step) {
        app->advance(100);
        seen.insert(app->visibleTexts());
    }
    EXPECT_GT(seen.size(), 3u);

    player().stopTimer();
    // Changes the income while the counter may still be rolling. It has to end on the $5.00 that
    // was set and not on a value from the old roll.
    player().setAndChange({set(&Data::investments, {}), set(&Data::cash, 5)});
    app->settle();
    EXPECT_TRUE(text("$5.00"));
    const TextField* loss = text("-$" + NumParser::parse(player().getPassiveIncome()) + "/s");
    ASSERT_TRUE(loss);
    EXPECT_EQ(loss->color(), Style::COLOR_TEXT_NEGATIVE);
}

TEST_F(TopBarTest, ShowsTheSharesAgainstTheirCost) {
    startWithoutIncome();
    // Without shares there is no percentage, and their value is a dimmed zero.
    EXPECT_FALSE(app->showsTextWith("%"));
    EXPECT_EQ(text("$0.00")->alpha(), 0.3);

    player().buySecurities(0, 10, 0.01);
    app->advance(400);
    const double value = player().getSecuritiesValue();
    EXPECT_TRUE(text("$" + NumParser::parse(value)));
    // Ten shares at 0.01 cost 0.1 in all, so the gain is measured against 0.1 however much they
    // are worth now.
    EXPECT_TRUE(text("+" + NumParser::parse(100 * (value - 0.1) / 0.1) + "%"));

    app->advance(60'000);
    // Selling all ten takes the percentage away again, although the bar's stock image stays.
    player().sellSecurities(0, 10, 1);
    app->advance(400);
    EXPECT_FALSE(app->showsTextWith("%"));
    EXPECT_TRUE(app->showsImage("stock_progressbar"));
}

TEST_F(TopBarTest, GemsCountAndOfferMore) {
    start(Saves::settled({{"credits", 0}}));
    // No gems are shown in the medium text colour, and any gained turn the figure white; 1500 is
    // shortened to 1.5k.
    EXPECT_EQ(text("0")->color(), Style::COLOR_TEXT_MEDIUM);
    player().setAndChange({}, {add(&Data::credits, 1500)});
    app->advance(500);
    EXPECT_EQ(text("1.5k")->color(), WHITE);

    app->tapText(Texts::GET_MORE);
    app->settle();
    EXPECT_EQ(app->findAll<PurchasePremiumCurrencyPopup>().size(), 1u);
}

TEST_F(TopBarTest, ExperienceFillsTheBarAndALevelUpSoundsOnce) {
    startWithoutIncome({{"xp", 161}});
    // Taken at rest, while it has its normal colour, and then watched through the changes below.
    const Quad& fill = *quad(5, Style::COLOR_ENERGY);
    EXPECT_NEAR(fill.width(), 190, 0.01);

    player().setAndChange({set(&Data::xp, Player::INITIAL_XP)});
    app->settle();
    EXPECT_NEAR(fill.width(), 0, 0.01);

    // Empties the list of sounds so that only those of the level-up are counted.
    app->audio.takePlayed();
    player().setAndChange({set(&Data::xp, 5000)});
    app->settle();
    EXPECT_THAT(app->audio.takePlayed(), testing::Contains("success").Times(1));
    EXPECT_TRUE(text(std::to_string(player().getLevel())));

    // A second loss during the first must not leave the bar red or the badge squeezed.
    for (const double xp : {1000, 500}) {
        // The second loss comes 200 ms after the first, while the bar is still in its warning
        // colour.
        player().setAndChange({set(&Data::xp, xp)});
        app->advance(200);
        EXPECT_NE(fill.color(), Style::COLOR_ENERGY);
    }
    app->settle();
    EXPECT_EQ(fill.color(), Style::COLOR_ENERGY);
    // 500 points are level 2, and the badge is the parent of its number. Its scale must return to
    // exactly 1.
    EXPECT_EQ(text("2")->parent()->scaleX(), 1);
    EXPECT_THAT(app->audio.takePlayed(), testing::Not(testing::Contains("success")));
}

TEST_F(TopBarTest, NewClothesShowOnTheFigureAndInThePrestige) {
    start(Saves::settled());
    player().setAndChange({set(&Data::bots, 8), set(&Data::itemBot, 8)});
    // Checked without letting any time pass, so figure and prestige have to follow within the
    // change itself.
    EXPECT_TRUE(app->showsImage("mb8"));
    EXPECT_TRUE(text(std::to_string(player().getTotalPrestige())));
}

TEST_F(TopBarTest, RefusalsBlinkAndExplain) {
    startWithoutIncome();
    setCash(50);
    bar().flashCash();
    app->advance(200);
    // Caught in the middle of the blink; after settling the amount is fully opaque again. Missing
    // cash only blinks, while the two refusals below also put up a marked explanation.
    EXPECT_LT(text("$50.0")->alpha(), 0.4);
    EXPECT_FALSE(shell().hasMark());
    app->settle();
    EXPECT_EQ(text("$50.0")->alpha(), 1);

    for (const auto& [flash, explanation] : {std::pair(&TopBar::flashLevel, Texts::POPUP_INSUFICIENT_LEVEL),
                                             {&TopBar::flashPrestige, Texts::POPUP_INSUFICIENT_PRESTIGE}}) {
        (bar().*flash)();
        // Leaves time for the blink and for the explanation after it. A tap elsewhere then has to
        // clear the mark.
        app->advance(2000);
        EXPECT_TRUE(app->showsTextWith(explanation));
        app->tap({240, 600});
        app->settle();
        EXPECT_FALSE(shell().hasMark());
    }
    // One refusal sound for the cash and one each for level and prestige.
    EXPECT_EQ(app->audio.timesPlayed("danied"), 3);
}

TEST_F(TopBarTest, TabsTurnThePagesAndTheMarkerFollows) {
    start(Saves::late());
    app->open(BuildingId::EMPLOYMENT_OFFICE, 2);
    const Quad& marker = *quad(4, Style::COLOR_ACTIVE);
    // Meant for a screen of two tabs, where 1 - page is the other one. The marker sits one unit
    // right of its tab and is as wide as it.
    const auto expectOn = [&](int page) {
        EXPECT_EQ(shell().currentScreen()->getSectionsIndex(), page);
        EXPECT_EQ(tab(page)->alpha(), 1);
        EXPECT_EQ(tab(1 - page)->alpha(), 0.25);
        EXPECT_NEAR(marker.x(), tab(page)->x() + 1, 0.01);
        EXPECT_NEAR(marker.width(), tab(page)->width(), 0.01);
    };
    // The helper that opens a building counts pages from 1 and the screen counts its sections from
    // 0, so page 2 is index 1.
    expectOn(1);

    Scope listener;
    int changes = 0;
    listener.addListener(bar(), NavEvent::SECTION_CHANGED, [&] { ++changes; });
    app->tap(bar().getSectionButtonCoords(0));
    // Partway through the slide the marker must lie between the tabs, which shows that it moves
    // and does not jump.
    app->advance(80);
    EXPECT_GT(marker.x(), tab(0)->x());
    EXPECT_LT(marker.x(), tab(1)->x());
    app->settle();
    expectOn(0);
    // The change is announced once for a tap, not again when the slide ends.
    EXPECT_EQ(changes, 1);

    app->tap(bar().getCloseScreenButtonCoords());
    EXPECT_EQ(app->openBuilding(), BuildingId::NONE);
    EXPECT_FALSE(app->showsImage("close_button"));
}

TEST_F(TopBarTest, ALockedTabExplainsItselfAndIsSpotlitWhenItOpens) {
    start(Saves::settled());
    app->open(BuildingId::EMPLOYMENT_OFFICE);
    app->tap(*tab(1));
    app->settle();
    EXPECT_TRUE(app->showsText(Texts::INSTRUCTION_UNLOCK_CANDIDATES));
    EXPECT_EQ(shell().currentScreen()->getSectionsIndex(), 0);
    // Closes the explanation and leaves the screen open, since one of its sections is unlocked
    // below.
    app->tapImage("close_button");
    app->settle();

    const auto padlock = [](const Image& image) { return image.texture().name == "padlock"; };
    EXPECT_TRUE(findInBar<Image>(padlock));
    // Unlocked directly on the section, so that the test depends on no price. The padlock goes and
    // the tab is spotlit until it is tapped.
    shell().currentScreen()->getSections()[1]->unlock();
    app->advance(2000);
    EXPECT_FALSE(findInBar<Image>(padlock));
    EXPECT_TRUE(app->showsText(Texts::INSTRUCTION_UNLOCK_SUCCESS));

    app->tap(bar().getSectionButtonCoords(1));
    app->settle();
    EXPECT_EQ(shell().currentScreen()->getSectionsIndex(), 1);
    EXPECT_FALSE(shell().hasMark());
}

TEST_F(TopBarTest, TheAvatarOpensTheSettingsAndEveryWayOutFoldsThePanel) {
    start(Saves::settled());
    // A tap beside the panel, its close button, the back key, and another building opened by
    // force.
    const std::function<void()> waysOut[] = {
        [&] {
            app->tap({420, 60});
        },
        [&] { app->tap(bar().getCloseScreenButtonCoords()); }, [&] { app->pressKey(Key::BACK); },
        [&] { shell().openScreen({.building = BuildingId::BANK, .force = true}); }};
    for (const auto& leave : waysOut) {
        app->open(BuildingId::EMPLOYMENT_OFFICE);
        // Kept now because the tabs belong to the open screen and change when the settings replace
        // it.
        const std::string jobsTab = tab(0)->text();
        app->tap(bar().getAvatarButtonCoords());
        app->advance(200);
        // A tap on the unfolding panel itself must not count as a way out.
        app->tap({120, 60});
        app->settle();
        EXPECT_EQ(app->openBuilding(), BuildingId::SETTINGS);
        EXPECT_FALSE(text(jobsTab));
        EXPECT_EQ(figureScale(), 1.05);
        // While the panel is open, the close button has moved down below the height of the avatar.
        EXPECT_GT(bar().getCloseScreenButtonCoords().y, TopBar::HEIGHT_AVATAR);

        leave();
        app->settle();
        // Most ways out end with no building open but the last one ends in the bank, so the check
        // is only that the settings are gone.
        EXPECT_NE(app->openBuilding(), BuildingId::SETTINGS);
        EXPECT_DOUBLE_EQ(figureScale(), 0.55);
        EXPECT_TRUE(text(Texts::GET_MORE));
    }
}

TEST_F(TopBarTest, ThePanelTurnsBackHalfwayInEitherDirection) {
    start(Saves::settled());
    app->tap(bar().getAvatarButtonCoords());
    app->advance(100);
    // Turned back after 100 ms and forward again after another 100, so both reversals meet an
    // unfinished movement. The panel must still end fully open.
    app->pressKey(Key::BACK);
    app->advance(100);
    bar().tryExpand();
    app->settle();
    EXPECT_EQ(figureScale(), 1.05);
    EXPECT_FALSE(text(Texts::GET_MORE));
    app->tap({420, 60});
    // Checked without settling, so the screen has to close at the tap and not when the panel has
    // folded.
    EXPECT_EQ(app->openBuilding(), BuildingId::NONE);
}

TEST_F(TopBarTest, UnderASpotlightTheAvatarAnswersOnlyAtItsOwnStep) {
    start(Saves::settled());
    // The mark lies right on the avatar, yet the tap is ignored because the tutorial has not
    // reached this step.
    shell().markElement({.target = bar().getAvatarButtonCoords(), .radius = 100});
    app->settle();
    app->tap(bar().getAvatarButtonCoords());
    EXPECT_EQ(app->openBuilding(), BuildingId::NONE);

    // Only the progress changes while the mark stays, so it is the step that decides whether the
    // avatar answers.
    player().setAndChange({set(&Data::progress, Progress::DISCOVER_SUMMARY)}, {}, false);
    app->tap(bar().getAvatarButtonCoords());
    EXPECT_EQ(app->openBuilding(), BuildingId::SETTINGS);
}

// The notice of a new level opens the summary as the avatar does, and so ends the spotlight that leads there.
TEST_F(TopBarTest, ALifeCostNoticeOpensTheSummaryClearOfTheTutorialsSpotlight) {
    start(Saves::settled({{"progress", Progress::DISCOVER_SUMMARY}}));
    app->settle();
    // The tutorial must have put up its spotlight by itself, or the later check that it is gone
    // would prove nothing.
    ASSERT_TRUE(shell().hasMark());
    player().setAndChange({}, {add(&Data::xp, 5000)});
    app->settle();
    // A copy of the tasks, so the one found keeps its text while the tap below changes the list.
    const auto tasks = game().progress().tasks();
    const auto levelUp = std::ranges::find(tasks, Task::LEVEL_UP, &Task::type);
    ASSERT_NE(levelUp, tasks.end());

    app->tapText(levelUp->desc);
    app->settle();
    EXPECT_EQ(app->openBuilding(), BuildingId::SETTINGS);
    EXPECT_FALSE(shell().hasMark());
    app->closeScreen();
    // Closing the summary moves the tutorial on to its next step, just as when the avatar had
    // opened it.
    EXPECT_EQ(data().progress, Progress::DISCOVER_LOTTERY);
}

} // namespace
} // namespace brisfolk
