/*
 * Listens to the game through a recording audio device and compares the sounds it started with
 * lists of file names. Most tests are walks: a step acts, the game settles, and the sounds since
 * the last step must match exactly and in order. Steps build on one another, since a step begins
 * on the screen that the one before left behind. Where fading or stopping matters, the tests look
 * at the audio log, which keeps its entries after the played sounds are taken.
 */
#include "core/data/Texts.h"
#include "core/managers/Sounds.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/LocalSettings.h"
#include "core/view/Shell.h"
#include "core/view/ui/TopBar.h"
#include "support/game/GameTest.h"

#include <functional>
#include <ranges>

namespace brisfolk {
namespace {

using Heard = std::vector<std::string>;

/// What the player hears, tap by tap, as files: click_3 is the click, click_2 the swipe of a closing screen,
/// pling a new popup, pop a new notification, city and theme1 the town's and the stock exchange's music.
class Hearing : public GameTest {
protected:
    // Clears the notifications of the start and the sounds heard so far, so that a step hears
    // nothing but its own effects.
    void SetUp() override {
        start(Saves::settled());
        while (!game().progress().tasks().empty())
            game().progress().removeTask(game().progress().tasks().back());
        app->settle();
        app->audio.takePlayed();
    }

    struct Step {
        std::string what;
        std::function<void()> act;
        Heard heard;
    };

    // Taking the sounds empties the list, so whatever plays until the game settles belongs to this
    // step. An extra sound fails it just as a missing one does.
    void walk(const std::vector<Step>& steps) {
        for (const auto& [what, act, heard] : steps) {
            act();
            app->settle();
            EXPECT_EQ(app->audio.takePlayed(), heard) << what;
        }
    }

    std::function<void()> tapImage(std::string texture) {
        // The name is copied into the function, because a walk calls it long after the argument
        // has gone.
        return [this, texture] { app->tapImage(texture); };
    }
    std::function<void()> tapText(std::string text) {
        return [this, text] { app->tapText(text); };
    }

    /// Where the sound was started last in the log, which grows.
    std::size_t lastOf(std::string_view sound) {
        // Searches from the end and turns the reverse position into a plain index. In a log of
        // five with the sound at index 3, the distance to the reverse end is 4, and 4 - 1 = 3. The
        // sound has to be in the log. An index stays right while entries are added behind it.
        const auto found =
            std::ranges::find(app->audio.log | std::views::reverse, sound, &RecordingAudio::Playing::sound);
        return static_cast<std::size_t>(std::distance(found, app->audio.log.rend())) - 1;
    }
};

TEST_F(Hearing, EveryTapIsHeardOnceWithItsOwnSound) {
    const auto raise = [this](TaskType type) {
        // Announces the task by the event alone; the notification and its sound follow from that.
        // The later tap makes an equal task, with the same 5.0, to find the notification by its
        // text.
        return [this, type] { game().progress().dispatchEvent(TaskEvent::ADDED, Task::make(type, 5.0)); };
    };
    // Leaving the bank brings no music, while leaving the stock exchange does, because there the
    // theme had changed from the town's.
    walk({
        {"a building", tapImage("bank"), {"click_3"}},
        {"a tab", tapText("Loans"), {"click_3"}},
        // The town's music was the last asked for, so it does not start again.
        {"the close button", tapImage("close_button"), {"click_2"}},
        {"the stock exchange", tapImage("stock"), {"click_3", "theme1"}},
        {"leaving it", tapImage("close_button"), {"city", "click_2"}},
        {"a locked building", tapImage("office_blured"), {"click_3", "pling"}},
        {"closing its explanation", tapImage("close_button"), {"click_3"}},
        {"the gem counter", tapText(Texts::GET_MORE), {"click_3", "pling"}},
        {"closing the gem shop", tapImage("close_button"), {"click_3"}},
        {"a new notification", raise(Task::BETTER_JOB_AVAILABLE), {"pop"}},
        {"a tap on it", tapText(Task::make(Task::BETTER_JOB_AVAILABLE, 5.0).desc), {"click_3"}},
        {"the tab bar's close button", tapImage("close_button"), {"click_2"}},
        {"the avatar", tapImage("avatar_bg"), {"click_3"}},
        {"the panel",
         [this] {
             // This tap closes the screen that the avatar opened, hence the swipe and not the
             // click.
             app->tap({450, 40});
         },
         {"click_2"}},
    });
}

TEST_F(Hearing, AJobApplicationSpinsTheWheelAndItsAnswerBringsItsOwnSoundInPlaceOfThePopups) {
    // The draw decides the application: 0.1 gets the job and 0.9 is refused.
    for (const auto& [draw, answer] : {std::pair(0.1, "victory"), {0.9, "forbidden"}}) {
        SCOPED_TRACE(answer);
        start(Saves::settled({{"position", "a|1|0"}, {"salary", 0.1}}));
        app->open(BuildingId::EMPLOYMENT_OFFICE);
        app->scrollTo(Texts::TELEMARKETER);
        // Drops the sounds of the start and of opening the office, so that the walk begins in
        // silence.
        app->audio.takePlayed();
        walk({
            {"apply",
             [&] {
                 // The draw has to be scripted before the tap that uses it.
                 app->chance.scripted = {draw};
                 app->tapInRow(Texts::TELEMARKETER, "Apply");
             },
             {"click_3", "wheel"}},
            {"the wheel stops", [this] { app->advance(6000); }, {answer}},
        });
    }
}

TEST_F(Hearing, TheSwitchesSilenceAtOnceAndMusicWaitsForTheNextTheme) {
    app->open(BuildingId::SETTINGS, 2); // the options page
    app->audio.takePlayed();
    // The rows play no click of their own.
    walk({
        {"the new-career row", tapText(Texts::SETTINGS_RESTART), {"pling"}},
        {"a box of its popup", tapImage("checkbox_checked"), {"click_3"}},
        {"its close button", tapImage("close_button"), {"click_3"}},
    });
    // Remembers the town's music as it plays now; switching the music off must make this very
    // entry fade.
    const std::size_t town = lastOf("city");

    app->tapText(Texts::SETTINGS_MUSIC);
    app->settle();
    EXPECT_EQ(app->audio.log[town].fadeSeconds, 1) << "the town's music fades out at once";
    app->tapText(Texts::SETTINGS_SOUNDS);
    app->settle();
    EXPECT_FALSE(Sounds::musicOn() || Sounds::soundsOn());

    // Sounds stay off from here on. Switching the music on starts nothing by itself; closing the
    // settings asks for the town's theme, and that is heard without the swipe.
    walk({
        {"music on again", tapText(Texts::SETTINGS_MUSIC), {}},
        {"the settings closed", [this] { app->closeScreen(); }, {"city"}},
        {"a building", tapImage("bank"), {}},
        {"a refusal", [this] { shell().topBar().flashCash(); }, {}},
        {"a popup", tapText(Texts::GET_MORE), {}},
    });
}

TEST_F(Hearing, AStartPlaysTheTownOnceUnderTheStoredSwitchesAndAGameOverAtLoadPlaysNoMusic) {
    const auto storing = [](bool music, bool sounds) {
        return [=](StageHarness&) {
            // Marks the switches as already set. Without it the start would turn both on and
            // overwrite the two values below.
            LocalSettings::setproperty(LocalSettings::AUDIO_SET, true);
            LocalSettings::setproperty(LocalSettings::MUSIC, music);
            LocalSettings::setproperty(LocalSettings::SOUNDS, sounds);
        };
    };
    // A returning player is greeted by the notifications of the map.
    const struct {
        const char* why;
        // No record means a first start. The setup is moved out of the case when it is used, so
        // the array is not const.
        GameSetup setup;
        int townMusic;
        bool jingles;
    } cases[] = {
        {"a first start, with the avatar's popup", {.record = nullptr}, 1, true},
        {"a returning player", {.record = Saves::settled()}, 1, true},
        {"music off", {.record = Saves::settled(), .beforeBoot = storing(false, true)}, 0, true},
        {"sounds off at a first start", {.record = nullptr, .beforeBoot = storing(true, false)}, 1, false},
        {"sounds off", {.record = Saves::settled(), .beforeBoot = storing(true, false)}, 1, false},
        {"bankrupt at load", {.record = Saves::newcomer({{"cash", -1e6}, {"xp", 1000}})}, 0, true},
    };
    for (auto& [why, setup, townMusic, jingles] : cases) {
        SCOPED_TRACE(why);
        startWith(std::move(setup));
        const Heard heard = app->audio.takePlayed();
        EXPECT_EQ(std::ranges::count(heard, "city"), townMusic);
        // More sounds than the town's music means that a popup or a notification was heard; with
        // sounds off the music is left alone.
        EXPECT_EQ(std::ssize(heard) > townMusic, jingles) << ::testing::PrintToString(heard);
        EXPECT_TRUE(LocalSettings::isOn(LocalSettings::AUDIO_SET)) << "a first start turns both switches on";
    }
    EXPECT_EQ(app->audio.log.front().plays, 1) << "the town's music at the start plays once";
}

TEST_F(Hearing, AMinimisedGameIsSilentAndItsMusicGoesOnUnheard) {
    app->open(BuildingId::STOCK);
    const std::size_t theme = lastOf("theme1");
    // Music counts as ended when it was stopped or has begun to fade.
    const auto ended = [this, theme] {
        return app->audio.log[theme].stopped || app->audio.log[theme].fadeSeconds;
    };
    app->loop.deactivate();
    app->advance(10'000);
    // Leaving the game mutes the device and does not touch the theme, so coming back needs no new
    // start of the music.
    EXPECT_TRUE(app->audio.muted);
    EXPECT_FALSE(ended());

    app->loop.activate();
    app->advance(100);
    EXPECT_FALSE(app->audio.muted);
    EXPECT_FALSE(ended());
}

} // namespace
} // namespace brisfolk
