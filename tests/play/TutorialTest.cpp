#include "core/managers/progress/Progress.h"
#include "core/view/popups/AvatarCreationPopup.h"
#include "core/view/popups/LotteryPopup.h"
#include "support/game/GameTest.h"
#include "support/game/Moves.h"

namespace brisfolk {
namespace {

/// How the game is left between two moves.
enum class Pause { NONE, CLOSE, KILL };

/// A new player's road from an empty data folder to the lottery, by taps alone. Each move leaves the tutorial
/// at the step given, with the text that the player is shown there, also after the game has been started
/// again.
class Tutorial : public GameTest, public ::testing::WithParamInterface<Pause> {
protected:
    Moves moves{app};
};

TEST_P(Tutorial, LeadsANewPlayerToTheLottery) {
    start();
    ASSERT_FALSE(app->findAll<AvatarCreationPopup>().empty());
    for (const Moves::Step& move : moves.tutorial()) {
        SCOPED_TRACE(move.what);
        move.play();
        if (HasFatalFailure())
            return;
        if (GetParam() == Pause::CLOSE)
            reopenAfter(5);
        if (GetParam() == Pause::KILL) {
            // Long enough for the last change to be on the disk.
            app->advance(1500);
            killAndReopenAfter(5);
        }
        EXPECT_EQ(data().progress, move.step);
        if (!move.shown.empty()) {
            EXPECT_TRUE(app->showsText(move.shown)) << ::testing::PrintToString(app->visibleTexts());
        }
    }
    EXPECT_EQ(data().generation, 0);
    app->tapImage("icon_lottery");
    app->settle();
    EXPECT_FALSE(app->findAll<LotteryPopup>().empty());

    // Two hours later the life is there, with the time away settled.
    const double cash = data().cash();
    const double income = player().getPassiveIncome();
    ASSERT_LT(income, 0);
    reopenAfter(2 * 3600);
    EXPECT_FALSE(app->showsText(Texts::POPUP_RESTART_BANKRUPT));
    EXPECT_NEAR(data().cash(), cash + income * 2 * 3600, 0.1);
    EXPECT_EQ(data().energy(), player().getMaxEnergy());
    EXPECT_EQ(data().progress, Progress::END);
}

std::string nameOf(const ::testing::TestParamInfo<Pause>& info) {
    switch (info.param) {
    case Pause::NONE: return "InOneGo";
    case Pause::CLOSE: return "ClosedAfterEveryMove";
    case Pause::KILL: return "KilledAfterEveryMove";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(, Tutorial, ::testing::Values(Pause::NONE, Pause::CLOSE, Pause::KILL), nameOf);

} // namespace
} // namespace brisfolk
