/*
 * Takes pictures of the shell's own popups, the tutorial's hints and the splash. The popups are
 * asked for directly or follow from the record. The tutorial jumps from hint to hint by starting a
 * new game at a given step. The splash is taken while its game is still booting.
 */
#include "Scenes.h"

namespace brisfolk {
namespace {

const Scene SHELL("shell", [](Studio& studio) {
    GameHarness& app = studio.start(Saves::settled());
    shell().offerNewCareer();
    app.settle();
    studio.shoot("popup-restart");

    studio.start(Saves::settled({{"cash", -5000}, {"initTime", Saves::NOW - 184'000}}));
    studio.shoot("popup-game-over");

    studio.start(Saves::settled());
    // Nothing in this scene releases the lock, so it is still there for the picture.
    shell().lock(&studio, "Loading Ad...");
    app.settle();
    studio.shoot("input-lock");
});

// Each hint of the tutorial, over the screen where it is shown.
const Scene TUTORIAL("tutorial", [](Studio& studio) {
    // The four members set here win over the same ones in `changes`; anything else the caller
    // gives is kept.
    const auto startAt = [&studio](int step, Json changes = Json::object()) -> GameHarness& {
        changes.update({{"progress", step}, {"xp", 700}, {"position", "a|2|0"}, {"salary", 0.23}});
        return studio.start(Saves::newcomer(changes));
    };

    // A pointer, because it moves on to later games. Without a record the game begins with the
    // introduction.
    GameHarness* app = &studio.start(nullptr);
    app->tapText(Texts::BUTTON_CONTINUE);
    app->settle();
    studio.shoot("tutorial-intro");

    startAt(10, {{"investments", {1, 0, 0, 0, 0, 0, 0, 0}}}).open(BuildingId::BANK, 3);
    studio.shoot("tutorial-loans");

    app = &startAt(11, {{"cash", 50}});
    app->open(BuildingId::STOCK);
    // Bought through the player and not by tapping, once the page is open.
    player().buySecurities(0, 10, 1);
    app->settle();
    studio.shoot("tutorial-stock");

    app = &startAt(13, {{"tops", 1}, {"itemTop", 1}});
    app->open(BuildingId::HOF);
    studio.shoot("tutorial-hall-of-fame");
    // This tap leads from the first hint to the next.
    app->tap({240, 400});
    app->settle();
    studio.shoot("tutorial-challenges");

    startAt(15);
    studio.shoot("tutorial-summary");

    startAt(17);
    studio.shoot("popup-tutorial-finished");
});

const Scene SPLASH("splash", [](Studio& studio) {
    // The splash stays for as long as the time server takes to answer.
    studio.startWith({.beforeBoot = [&studio](StageHarness& machine) {
        machine.http.scripted.push_back({"0", 2000});
        // Fires 800 before the answer arrives. The machine is passed on because the studio has no
        // running game until the boot is over.
        setTimeout(machine.stage, 1200, [&studio, &machine] { studio.shoot("splash", machine); });
    }});
});

} // namespace
} // namespace brisfolk
