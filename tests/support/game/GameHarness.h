#pragma once

#include "BrisfolkAndroid.h"
#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/utils/GameContext.h"
#include "core/view/Shell.h"
#include "support/ScriptedServices.h"
#include "support/StageHarness.h"
#include "support/game/Saves.h"

namespace brisfolk {

struct GameSetup {
    /// Put on the disk before the start. Null leaves the disk as it is: empty, or an earlier game's.
    Json record;
    std::string language = "en";
    /// False for a device that has none of the optional services.
    bool services = true;
    /// The game time of the start.
    double now = Saves::NOW;
    HarnessSetup machine;
    /// Runs when the devices are installed, before the boot.
    std::function<void(StageHarness&)> beforeBoot;
};

/// The whole game, booted as the player's binary boots it and ready for the first tap: the splash has gone
/// and whatever opens at the start has arrived. `game()`, `player()` and `shell()` answer it. The optional
/// services are scripted, and the device is an ARM, so that analytics is sent.
class GameHarness : public StageHarness {
public:
    explicit GameHarness(GameSetup setup = {});

    /// Lets sweeps, drop-ins and page turns come to their end.
    void settle() { advance(1000); }

    /// These go through the same events as a tap on the map and on the close button, and settle.
    void open(BuildingId building, int section = 0);
    void closeScreen();
    /// `NONE` while the map is shown.
    BuildingId openBuilding() const;

    /// Turns the wheel over the open page, from its top, until the text can be seen and is clear of the
    /// bottom bar.
    void scrollTo(std::string_view text);
    /// Scrolls to the row that shows `rowText`, and taps the `label` that is nearest to it.
    void tapInRow(std::string_view rowText, std::string_view label);
    /// Whether any visible text contains `part`.
    bool showsTextWith(std::string_view part);

    /// The setup that starts this game again so many seconds later, from what is on its disk when this
    /// harness has gone. `quit` first closes the window; without it, the harness's end is a kill.
    GameSetup later(double seconds) const;
    void quit() { loop.deactivate(); }

    /// The record as the disk holds it now.
    Json savedRecord() const;

    /// Null without services.
    ScriptedStore* store = nullptr;
    ScriptedVideos* videos = nullptr;
    ScriptedInterstitials* interstitials = nullptr;
    ScriptedGameService* gameService = nullptr;
    ScriptedNotifications* notifications = nullptr;
    ScriptedAnalytics* analyticsLog = nullptr;

private:
    void installServices();
    void boot();

    GameSetup setup;
    std::optional<BrisfolkAndroid> application;
};

} // namespace brisfolk
