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
    shell().lock(&studio, "Loading Ad...");
    app.settle();
    studio.shoot("input-lock");
});

const Scene SPLASH("splash", [](Studio& studio) {
    // The splash stays for as long as the time server takes to answer.
    studio.startWith({.beforeBoot = [&studio](StageHarness& machine) {
        machine.http.scripted.push_back({"0", 2000});
        setTimeout(machine.stage, 1200, [&studio, &machine] { studio.shoot("splash", machine); });
    }});
});

} // namespace
} // namespace brisfolk
