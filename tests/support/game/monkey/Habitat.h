#pragma once

#include "support/TempFolder.h"
#include "support/game/monkey/FickleServices.h"

namespace brisfolk {

/// The machine that a monkey plays on, through all its restarts. The dice choose the first save, the window,
/// the language and the services, and for each start the camera and the time server's mood.
class Habitat {
public:
    explicit Habitat(Dice& dice);

    GameHarness& app() { return *_app; }
    /// What the dice chose, for the log.
    const std::string& description() const { return _description; }

    /// Kills the game, hands its disk to `meanwhile`, and starts it again so many seconds later.
    void restart(double seconds, const std::function<void(MemoryDisk&)>& meanwhile);
    /// Lets the scripted services hear what they were asked, and forgets the harness's logs.
    void tend();

private:
    enum class Services { LOCAL, SCRIPTED, NONE };

    void start(GameSetup setup);
    void plugIn(StageHarness& machine);

    Dice& dice;
    Services services;
    std::string _description;
    TempFolder folder;
    std::optional<GameHarness> _app;
    std::optional<FickleServices> farSide;
};

} // namespace brisfolk
