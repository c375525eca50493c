#pragma once

#include "core/utils/GameSprite.h"

namespace brisfolk {

class Life;
class ProgressViews;
class RootView;
class Stage;

/// The root object and the one hub. It lasts for the process, and holds one `Life` with its `RootView` at a
/// time: it starts them from the saved record, replaces them for a new career or another language, and
/// settles the time that the player was away.
class Game : public GameSprite, public GameContext {
public:
    explicit Game(Stage& stage);
    ~Game() override;

    /// Builds the views over an empty record. Needs the assets.
    void prepare();
    /// Begins the life that is saved, or a new one. Needs the facade.
    void start();
    /// Drops the life with its views, and prepares and starts again.
    void restart();

    /// The application has gone to the background, and has come back.
    void hold();
    void unhold();

    EventDispatcher& events() override { return *this; }
    Player& player() override;
    Clock& clock() override;
    JobsAndEducation& jobsAndEducation() override;
    StockExchange& market() override;
    ProgressManager& progress() override;
    History* history() override;

private:
    void askForAvatar();
    void onAvatarMade();
    void onIntroClosed();
    /// Answers false for a player who has gone bankrupt meanwhile.
    bool welcomeBack(double offlineSeconds);
    void startNewCareer(bool startTutorial, bool restartChallenges);
    void reload();
    bool creditPaidGems(int gems);
    void collectPendingPurchases();

    Stage& stage;
    const std::unique_ptr<ProgressViews> progressViews;
    std::unique_ptr<Life> life;
    RootView* view = nullptr;

    /// The start of a life has run to its end at least once.
    bool inited = false;
    bool isHold = false;
    /// The economy tick was running when the pause came.
    bool timerActive = false;
    /// Game time at the pause. The record's save time may be off the game clock, as without server time
    /// it follows the device's clock, which the player can set.
    double pausedAt = 0;
};

} // namespace brisfolk
