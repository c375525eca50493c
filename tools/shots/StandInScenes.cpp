/*
 * Takes pictures of the local store and the local advert, which stand in for real services.
 */
#include "Scenes.h"
#include "api/proxy/PaymentsProxy.h"
#include "platform/services/local/LocalStore.h"
#include "platform/services/local/StandInScreens.h"

namespace brisfolk {
namespace {

const Scene STAND_INS("stand-ins", [](Studio& studio) {
    GameHarness& app =
        studio.startWith({.record = Saves::settled(), .services = false, .beforeBoot = [](StageHarness&) {
                              // Installed before the boot, so the game starts with this store.
                              installDevice<BillingService, LocalStore>();
                          }});
    Quibro::payments()->purchase("gems5000", {});
    app.settle();
    studio.shoot("stand-in-store");

    // Leaves the store before the advert is played.
    app.pressKey(Key::BACK);
    device<StandInScreens>().playAdvert(true, [](bool) {});
    // Advanced by a fixed time, to catch the advert while it plays.
    app.advance(2200);
    studio.shoot("stand-in-advert");
});

} // namespace
} // namespace brisfolk
