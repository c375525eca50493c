#pragma once

#include <optional>

namespace brisfolk {

/// Plays the game's short sounds and its music, under the player's two switches. What it remembers lasts for
/// the process, through every restart of a life.
class Sounds {
public:
    enum class Jingle {
        CLICK,
        CLICK_SOFT, ///< a held button
        POPUP,
        NOTIFICATION, ///< a new task on the map
        SWIPE,        ///< a screen closes
        DANIED,       ///< the player lacks what it takes
        FILL,
        SUCCESS,
        FAIL,
        FORBIDDEN,
        LEVEL_UP,
        WHEEL,
    };
    enum class Theme {
        THEME_TOWN,
        THEME_LOCATION, ///< the stock exchange
        NATURE,         ///< the suburbs
    };
    using enum Jingle;
    using enum Theme;

    Sounds() = delete;

    /// `loops` is the number of plays in a row; 0 plays once too.
    static void playJingle(Jingle name, bool abortPrevious = false, int loops = 0);
    /// Fades the last theme out under the new one. Asking again for the last theme does nothing, even after
    /// it has ended.
    static void playTheme(Theme name, bool once = false);
    /// Fades out the theme that is playing; with a name, only if it is that one.
    static void stopTheme(std::optional<Theme> name = std::nullopt);

    static bool musicOn();
    static bool soundsOn();
    /// Music that is switched on starts with the next theme asked for. Neither switch is stored from here.
    static void switchMusic();
    static void switchSounds();
    /// Takes both switches from the local settings.
    static void loadPreferences();

    /// Everything runs on unheard while the game is in the background.
    static void pauseAll();
    static void unpauseAll();
};

} // namespace brisfolk
