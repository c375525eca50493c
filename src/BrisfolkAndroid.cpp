/*
 * Completes the boot with the device's services and ties the game to the application's state. From
 * the constructor on, deactivation holds the game and activation releases it.
 */
#include "BrisfolkAndroid.h"

#include "api/Console.h"
#include "api/proxy/AdsProxy.h"
#include "api/proxy/NotificationsProxy.h"
#include "api/proxy/PaymentsProxy.h"
#include "api/proxy/SocialProxy.h"
#include "core/Game.h"
#include "core/managers/Sounds.h"
#include "core/utils/NumParser.h"
#include "platform/runtime/Application.h"

namespace brisfolk {

BrisfolkAndroid::BrisfolkAndroid(Stage& stage) : GameBoot(stage) {
    Console::log("BrisfolkAndroid", NumParser::plain(runTimer()));
    addListener(application(), Application::ACTIVATE, &BrisfolkAndroid::onActivate);
    addListener(application(), Application::DEACTIVATE, &BrisfolkAndroid::onDeactivate);
    device<System>().keepAwake();
}

// Takes the place of GameBoot's version, which passes no proxies. The list follows the member
// order of ServiceProxies, where null stands for a missing service.
void BrisfolkAndroid::onAssetsReady() {
    initQuibroApi(statusWriter(), {std::make_shared<PaymentsProxy>(), std::make_shared<AdsProxy>(),
                                   std::make_shared<NotificationsProxy>(),
                                   Game::DEBUG ? nullptr : std::make_shared<SocialProxy>()});
}

void BrisfolkAndroid::onDeactivate() {
    application().frameRate = 1;
    application().rendering = false;
    Sounds::pauseAll();
    root().hold();
}

// Must undo each step of onDeactivate, or the game would stay slow, unseen, silent or held.
void BrisfolkAndroid::onActivate() {
    application().frameRate = 60;
    application().rendering = true;
    Sounds::unpauseAll();
    root().unhold();
}

} // namespace brisfolk
