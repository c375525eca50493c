/*
 * Turns requests for jingles and themes into calls on the audio device and drops them while their
 * switch is off. One process-wide state holds both switches, the channel of the latest jingle, and
 * the latest theme with its channel. A theme request is compared with the remembered theme, so
 * repeating it does not restart the music. Both switches count as on until the preferences are
 * loaded.
 */
#include "core/managers/Sounds.h"

#include "core/utils/LocalSettings.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Device.h"

#include <algorithm>
#include <utility>

namespace brisfolk {

namespace {

constexpr double THEME_VOLUME = 0.6;
constexpr double FADE_SECONDS = 1;
constexpr int ENDLESS = 9999;

struct SoundsState {
    bool musicOn = true;
    bool soundsOn = true;
    // Empty until the first theme, so that no name matches it. Fading a theme out leaves it set;
    // switching the music off clears it.
    std::optional<Sounds::Theme> lastMelodyName;
    Audio::Channel lastJingle = Audio::Channel::NONE;
    Audio::Channel nowPlaying = Audio::Channel::NONE;
};

SoundsState& state() {
    return processWide<SoundsState>();
}

std::string_view soundOf(Sounds::Jingle name) {
    switch (name) {
    case Sounds::CLICK: return "click_3";
    case Sounds::CLICK_SOFT: return "click_1";
    case Sounds::POPUP: return "pling";
    case Sounds::NOTIFICATION: return "pop";
    case Sounds::SWIPE: return "click_2";
    case Sounds::DANIED: return "danied";
    case Sounds::FILL: return "fillup";
    case Sounds::SUCCESS: return "victory";
    case Sounds::FAIL:
    case Sounds::FORBIDDEN: return "forbidden";
    case Sounds::LEVEL_UP: return "success";
    case Sounds::WHEEL: return "wheel";
    }
    return {};
}

std::string_view soundOf(Sounds::Theme name) {
    switch (name) {
    case Sounds::THEME_TOWN: return "city";
    case Sounds::THEME_LOCATION: return "theme1";
    case Sounds::NATURE: return "nature";
    }
    return {};
}

} // namespace

void Sounds::playJingle(Jingle name, bool abortPrevious, int loops) {
    if (!soundsOn())
        return;
    // Only the latest channel is remembered, so an earlier jingle that still sounds is not cut
    // off.
    if (abortPrevious)
        device<Audio>().stop(state().lastJingle);
    state().lastJingle = device<Audio>().play(soundOf(name), 1, std::max(1, loops));
}

void Sounds::playTheme(Theme name, bool once) {
    if (!musicOn() || name == state().lastMelodyName)
        return;
    stopTheme();
    state().lastMelodyName = name;
    state().nowPlaying = device<Audio>().play(soundOf(name), THEME_VOLUME, once ? 1 : ENDLESS);
}

void Sounds::stopTheme(std::optional<Theme> name) {
    // The channel is swapped for `NONE` as it is handed over, so a second stop does not fade the
    // same channel again.
    if (!name || name == state().lastMelodyName)
        device<Audio>().fadeOut(std::exchange(state().nowPlaying, Audio::Channel::NONE), FADE_SECONDS);
}

bool Sounds::musicOn() {
    return state().musicOn;
}

bool Sounds::soundsOn() {
    return state().soundsOn;
}

void Sounds::switchMusic() {
    if (musicOn()) {
        stopTheme();
        // Without this, the same theme asked for after the music is back on would count as a
        // repeat and stay silent.
        state().lastMelodyName.reset();
    }
    state().musicOn = !musicOn();
}

void Sounds::switchSounds() {
    state().soundsOn = !soundsOn();
}

void Sounds::loadPreferences() {
    state().musicOn = LocalSettings::isOn(LocalSettings::MUSIC);
    state().soundsOn = LocalSettings::isOn(LocalSettings::SOUNDS);
}

void Sounds::pauseAll() {
    device<Audio>().setMuted(true);
}

void Sounds::unpauseAll() {
    device<Audio>().setMuted(false);
}

} // namespace brisfolk
