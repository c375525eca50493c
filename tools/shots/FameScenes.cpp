/*
 * Takes pictures of the hall of fame and of the settings. The ranking and the history compare
 * lives, so some scenes store earlier lives before the game boots. The early pictures show a young
 * life and the late ones a rich one beside three others.
 */
#include "Scenes.h"
#include "core/utils/TextCase.h"

namespace brisfolk {
namespace {

// In minutes, as the lives are measured: 30,240.
constexpr int THREE_WEEKS = 21 * 24 * 60;

// Covers the edges of a row: negative assets, a photo for a face, and a life one minute short of
// three weeks, at 30,239.
void storeThreeLives(StageHarness&) {
    Saves::storeLives({
        {.minutes = 20'000, .assets = -1'250'000, .face = "photo"},
        {.minutes = 40'000, .points = 10'000, .assets = 45e6, .level = 24, .prestige = 160, .goods = 8},
        {.minutes = THREE_WEEKS - 1, .assets = 11.3e6, .level = 9, .prestige = 75, .goods = 5, .sex = "f"},
    });
}

const Scene FAME("fame", [](Studio& studio) {
    // The life began 1500 seconds ago, so it is 25 minutes old.
    GameHarness& early = studio.start(Saves::settled({{"initTime", Saves::NOW - 1500}}));
    early.open(BuildingId::HOF, 1);
    early.settle();
    early.tapText(Texts::BUTTON_CLAIM);
    early.settle();
    studio.shoot("challenges-early");
    early.closeScreen();
    early.open(BuildingId::HOF, 2);
    studio.shoot("ranking-early");
    // The history is reached by its tab here, to show what a tap on it brings while it is locked.
    early.tapText(upperCaseFirst(Texts::HOF_SECTION_HISTORY));
    early.settle();
    studio.shoot("ranking-history-locked");

    // The first minutes of a second life, beside the whole of the first.
    studio
        .startWith({.record = Saves::settled({{"generation", 1}, {"initTime", Saves::NOW - 180}}),
                    .beforeBoot =
                        [](StageHarness&) {
                            // The second entry is the running life: its 3 minutes match the 180
                            // seconds since `initTime`.
                            Saves::storeLives(
                                {{.minutes = 5000, .assets = 250'000, .level = 12, .goods = 4},
                                 {.minutes = 3, .points = 3, .assets = 900, .level = 3, .goods = 0}});
                        }})
        .open(BuildingId::HOF, 3);
    studio.shoot("history-early");

    // Each page gets a fresh game. The first pair is written out to give the list its type, which
    // the braces after it take over.
    for (const auto& [section, page] : {std::pair(1, "challenges"), {2, "ranking"}, {3, "history"}}) {
        studio.startWith({.record = Saves::late(), .beforeBoot = storeThreeLives})
            .open(BuildingId::HOF, section);
        studio.shoot(std::string(page) + "-late");
    }
});

const Scene SETTINGS("settings", [](Studio& studio) {
    // For pages longer than the window: one picture as opened, one after the wheel has been turned
    // down.
    const auto shootBothEnds = [&](GameHarness& app, const std::string& name) {
        studio.shoot(name);
        app.turnWheel({240, 400}, 100);
        app.settle();
        studio.shoot(name + "-end");
    };
    studio.start(Saves::settled()).open(BuildingId::SETTINGS);
    studio.shoot("summary-early");

    GameHarness& app = studio.start(Saves::late());
    // Sent by hand, before the page is opened, so that the summary is drawn with the service
    // ready.
    app.gameService->dispatchEvent(GameService::INITIALISED);
    app.open(BuildingId::SETTINGS);
    shootBothEnds(app, "summary-late");
    app.open(BuildingId::SETTINGS, 2);
    shootBothEnds(app, "options");
    app.open(BuildingId::SETTINGS, 3);
    studio.shoot("language");
});

} // namespace
} // namespace brisfolk
