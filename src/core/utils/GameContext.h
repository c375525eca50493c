#pragma once

#include "BuildSettings.h"
#include "platform/runtime/EventDispatcher.h"

#include <string_view>

namespace brisfolk {

class Clock;
class History;
class JobsAndEducation;
class Player;
class ProgressManager;
class StockExchange;

/// The hub as the floors below it see it: the canvas, and the player and the managers of the current life.
/// `Game` implements it; a restart replaces everything that it hands out, so nothing here is kept beyond one
/// life.
class GameContext {
public:
    static constexpr std::string_view VERSION = BuildSettings::VERSION;
    /// The passive income includes the costs of living.
    static constexpr bool SURVIVAL = true;

    /// The canvas in logical units. The boot fixes the height and the scale from the window.
    static constexpr int WIDTH = 480;
    static inline int HEIGHT = 800;
    /// Device pixels per logical unit.
    static inline double SCALE = 1;
    static inline double SCALE_MULTIPLIER = 1;
    static inline bool DEBUG = false;

    /// What the top bar leaves for the map, for a building's screen and for the settings.
    static int VIEWPORT_HEIGHT() { return HEIGHT - 84; }
    static int VIEWPORT_INNER_HEIGHT() { return HEIGHT - 134; }
    static int VIEWPORT_INNER_HEIGHT_EXPANDED() { return HEIGHT - 232; }

    static inline GameContext* instance = nullptr;

    GameContext() { instance = this; }
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;
    virtual ~GameContext() {
        if (instance == this)
            instance = nullptr;
    }

    /// Carries the events that belong to no one manager.
    virtual EventDispatcher& events() = 0;

    virtual Player& player() = 0;
    virtual Clock& clock() = 0;
    virtual JobsAndEducation& jobsAndEducation() = 0;
    virtual StockExchange& market() = 0;
    virtual ProgressManager& progress() = 0;
    /// Null until the life has an avatar.
    virtual History* history() = 0;
};

inline GameContext& game() {
    return *GameContext::instance;
}

inline Player& player() {
    return game().player();
}

} // namespace brisfolk
