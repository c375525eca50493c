/*
 * Checks which sounds are started, faded, stopped or muted, by reading the log of a test audio
 * device instead of listening. Calls on Sounds add entries to the log in the order they start, and
 * those entries stay readable by index after takePlayed() has handed over the names. Themes and
 * jingles share that log but follow separate rules for replacing, stopping and switching off.
 */
#include "core/managers/Sounds.h"

#include "core/utils/LocalSettings.h"
#include "platform/runtime/Embedded.h"
#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <set>

namespace brisfolk {
namespace {

using ::testing::ElementsAre;

using SoundsTest = RuntimeTest;

TEST_F(SoundsTest, EveryNameHasItsFileAndEveryFileIsUsed) {
    // The loop relies on the jingles being numbered from 0 without gaps and on WHEEL being the
    // last.
    for (int jingle = 0; jingle <= static_cast<int>(Sounds::WHEEL); ++jingle)
        Sounds::playJingle(Sounds::Jingle{jingle});
    for (const Sounds::Theme theme : {Sounds::THEME_TOWN, Sounds::THEME_LOCATION, Sounds::NATURE})
        Sounds::playTheme(theme);

    std::set<std::string> played, files;
    for (const std::string& sound : audio.takePlayed())
        played.insert("sounds/" + sound + ".ogg");
    for (const EmbeddedFile& file : embeddedFiles("sounds/"))
        files.emplace(file.path);
    // Equality of the sets catches both a sound without an embedded file and a file that nothing
    // plays.
    EXPECT_EQ(played, files);
}

TEST_F(SoundsTest, ANewThemeFadesTheLastOneOutAndTheSameThemeIsNotRestarted) {
    // The flag makes the theme play once: its entry has 1 play, while the theme requested without
    // it has 9999.
    Sounds::playTheme(Sounds::THEME_TOWN, true);
    Sounds::playTheme(Sounds::THEME_TOWN);
    EXPECT_FALSE(audio.log[0].fadeSeconds);
    Sounds::playTheme(Sounds::THEME_LOCATION);

    ASSERT_THAT(audio.takePlayed(), ElementsAre("city", "theme1"));
    EXPECT_EQ(audio.log[0].plays, 1);
    EXPECT_EQ(audio.log[0].fadeSeconds, 1);
    EXPECT_EQ(audio.log[1].plays, 9999);
    EXPECT_EQ(audio.log[1].volume, 0.6);

    // Stopping a theme that is not the current one must leave the current one alone.
    Sounds::stopTheme(Sounds::THEME_TOWN);
    EXPECT_FALSE(audio.log[1].fadeSeconds);
    Sounds::stopTheme(Sounds::THEME_LOCATION);
    EXPECT_EQ(audio.log[1].fadeSeconds, 1);
}

TEST_F(SoundsTest, MusicSwitchedBackOnWaitsForTheNextRequestWhichMayBeTheSameTheme) {
    Sounds::playTheme(Sounds::THEME_TOWN);
    Sounds::switchMusic();
    EXPECT_EQ(audio.log[0].fadeSeconds, 1);
    // A request made while music is off is dropped, not kept for later, so "city" appears once in
    // the list below.
    Sounds::playTheme(Sounds::THEME_TOWN);
    Sounds::playJingle(Sounds::CLICK);
    Sounds::switchMusic();
    EXPECT_THAT(audio.takePlayed(), ElementsAre("city", "click_3"));

    // Switching off also has to forget the current theme; otherwise this request would count as a
    // repeat and stay silent.
    Sounds::playTheme(Sounds::THEME_TOWN);
    EXPECT_THAT(audio.takePlayed(), ElementsAre("city"));
}

TEST_F(SoundsTest, TheStoredSoundsSwitchSilencesOnlyJingles) {
    installDevice<Storage, MemoryStorage>();
    LocalSettings::setproperty(LocalSettings::MUSIC, true);
    LocalSettings::setproperty(LocalSettings::SOUNDS, false);
    Sounds::loadPreferences();

    Sounds::playJingle(Sounds::CLICK);
    Sounds::playTheme(Sounds::NATURE);
    // This toggles the stored false to on, so the jingle after it is heard while the earlier click
    // is not.
    Sounds::switchSounds();
    Sounds::playJingle(Sounds::SUCCESS);
    EXPECT_THAT(audio.takePlayed(), ElementsAre("nature", "victory"));
}

TEST_F(SoundsTest, AJingleCutsOffOnlyTheLastJingleAndOnlyWhenAsked) {
    Sounds::playJingle(Sounds::WHEEL);
    Sounds::playJingle(Sounds::POPUP);
    Sounds::playTheme(Sounds::THEME_TOWN);
    // The flag stops POPUP, the latest jingle, even though a theme has started since; WHEEL, one
    // jingle earlier, plays on.
    Sounds::playJingle(Sounds::FAIL, true);

    EXPECT_FALSE(audio.log[0].stopped);
    EXPECT_TRUE(audio.log[1].stopped);
    EXPECT_FALSE(audio.log[2].stopped);
    EXPECT_EQ(audio.log[3].plays, 1);
}

TEST_F(SoundsTest, TheBackgroundMutesAThemeWithoutEndingIt) {
    Sounds::playTheme(Sounds::THEME_TOWN);
    Sounds::pauseAll();
    EXPECT_TRUE(audio.muted);
    Sounds::unpauseAll();
    EXPECT_FALSE(audio.muted);
    EXPECT_FALSE(audio.log[0].stopped || audio.log[0].fadeSeconds);
}

} // namespace
} // namespace brisfolk
