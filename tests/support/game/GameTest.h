#pragma once

#include "support/game/GameHarness.h"

#include <gmock/gmock.h>

namespace brisfolk {

/// The base of tests that play the game. `start` it, and then tap through `app`.
class GameTest : public ::testing::Test {
protected:
    /// From a saved record; null for an empty data folder.
    void start(const Json& record = nullptr) { startWith({.record = record}); }
    void startWith(GameSetup setup) {
        app.reset();
        app.emplace(std::move(setup));
    }

    /// Closes the window, and starts the game again so many seconds later.
    void reopenAfter(double seconds) {
        app->quit();
        killAndReopenAfter(seconds);
    }
    void killAndReopenAfter(double seconds) { startWith(app->later(seconds)); }

    static const Data& data() { return player().data(); }

    std::optional<GameHarness> app;
};

} // namespace brisfolk
