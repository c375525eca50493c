/*
 * Takes pictures of the bottom bar, the lottery and the gem shop. Each constant enters its script
 * in the list of scenes as it is built, and the script runs when it is given a studio. The studio
 * holds one game at a time, so every start ends the game before it.
 */
#include "Scenes.h"

#include "core/view/popups/PurchasePremiumCurrencyPopup.h"
#include "core/view/popups/ScratchField.h"

namespace brisfolk {
namespace {

const Scene BOTTOM_BAR("bottom-bar", [](Studio& studio) {
    studio.start(Saves::newcomer({{"progress", 1}, {"position", "a|0|0"}, {"salary", 0.5}}));
    studio.shoot("bottom-bar-first-job");

    studio.start(Saves::settled({{"energy", 0}, {"lotteries", 0}})).open(BuildingId::EMPLOYMENT_OFFICE);
    studio.shoot("bottom-bar-exhausted");

    studio.startWith(
        {.record = Saves::late({{"energy", 0}, {"refills", 0}, {"lotteries", 12}}), .services = false});
    studio.shoot("bottom-bar-no-refills");

    // The energy is there to be spent: the picture is taken in the middle of the work, so the game
    // is advanced and not settled.
    GameHarness& app = studio.start(Saves::late({{"energy", 500}}));
    app.press(app.whereIsImage("work_button"));
    app.advance(600);
    studio.shoot("bottom-bar-working");
});

const Scene LOTTERY("lottery", [](Studio& studio) {
    GameHarness& app = studio.start(Saves::settled({{"expances", 5000}}));
    // A luxury, clothes and an investment, whose description is the longest.
    app.chance.scripted = {0.05, 0.15, 0.45};
    app.tapImage("icon_lottery");
    app.settle();
    studio.shoot("popup-lottery");

    // The field is looked up only after the popup has settled, when it is in its final place. The
    // stroke crosses its middle, 85 wide and 35 high.
    const Point field = app.whereIs(*app.findAll<ScratchField>().front());
    app.drag(field + Point{-45, 20}, field + Point{40, -15});
    studio.shoot("popup-lottery-scratched");
    app.advance(2500);
    studio.shoot("popup-lottery-won");
});

const Scene GEM_SHOP("gem-shop", [](Studio& studio) {
    GameHarness& app = studio.start(Saves::settled());
    // Opened through the shell, without a way through the pages.
    shell().showPopup<PurchasePremiumCurrencyPopup>("header");
    app.settle();
    studio.shoot("popup-gem-shop");

    app.tapText(Texts::BUTTON_BUY);
    app.settle();
    studio.shoot("popup-gem-shop-unavailable");
});

} // namespace
} // namespace brisfolk
