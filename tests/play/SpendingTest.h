#pragma once

#include "core/utils/Clock.h"
#include "core/view/screens/Screen.h"
#include "platform/runtime/Arithmetic.h"
#include "support/game/GameTest.h"

namespace brisfolk {

/// The base of the tests of the buildings where cash changes hands.
class SpendingTest : public GameTest {
protected:
    using Action = std::function<void()>;

    static void setCash(double cash) { player().setAndChange({set(&Data::cash, cash)}); }
    static int page() { return shell().currentScreen()->getSectionsIndex(); }

    /// What the passive income adds meanwhile is left out.
    double cashChangeOf(const Action& action) {
        const double before = data().cash();
        const double income = player().getPassiveIncome();
        const double began = game().clock().getCurrentTime();
        action();
        return roundToCents(data().cash() - before - income * (game().clock().getCurrentTime() - began));
    }

    /// Costs nothing, and sounds the refusal.
    bool isRefused(const Action& action) {
        const int before = app->audio.timesPlayed("danied");
        return cashChangeOf(action) == 0 && app->audio.timesPlayed("danied") == before + 1;
    }
};

} // namespace brisfolk
