#pragma once

#include "support/game/monkey/Aim.h"
#include "support/game/monkey/Habitat.h"

namespace brisfolk {

/// Plays the whole game at random, and throws `std::runtime_error` when it finds it stuck or its record
/// unsound. Everything follows from the seed, so the same seed finds the same fault again.
class Monkey {
public:
    /// How often each action was done, and after how many actions each page and popup was in sight.
    struct Tally {
        std::map<std::string, long> actions;
        std::map<std::string, long> places;
    };

    /// A vandal also damages the disk between two starts, and so may be told that it is damaged.
    explicit Monkey(std::uint64_t seed, bool vandal = false);

    /// One action, and the checks after it. Answers the action's name.
    std::string_view act();
    /// Checks that the town can be reached, and that the game starts again from what it has saved.
    void finish();

    Habitat& habitat() { return _habitat; }
    const Tally& tally() const { return _tally; }

private:
    struct Action {
        std::string_view name;
        int weight;
        void (Monkey::*perform)();
    };
    static const Action& chooseAction(Dice& dice);

    void tap();
    void doubleTap();
    void hold();
    void drag();
    void swipe();
    void wander();
    void turnWheel();
    void pressBack();
    void wait();
    void pause();
    void jumpClock();
    void draw();
    void goHome();
    void reopen();
    void killAndReopen();

    GameHarness& app() { return _habitat.app(); }
    Point target();
    Point escapeRoute();
    Point anywhere();
    bool isHome();
    void check();
    void notePlaces();

    Dice dice;
    const bool vandal;
    Aim aim{dice};
    Habitat _habitat{dice};
    Tally _tally;
    /// The save counter of the record that was last found sound.
    Json checkedSave;
};

} // namespace brisfolk
