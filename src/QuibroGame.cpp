/*
 * Starts the Quibro facade and, once it reports completion, the proxies it was given. The listener
 * is added before init is called, so that the event cannot pass unheard.
 */
#include "QuibroGame.h"

#include "api/proxy/AdsProxy.h"
#include "api/proxy/PaymentsProxy.h"
#include "api/proxy/SocialProxy.h"
#include "core/DataCheck.h"
#include "platform/runtime/System.h"

namespace brisfolk {

void QuibroGame::initQuibroApi(Quibro::Log statusLine, ServiceProxies proxies) {
    status = std::move(statusLine);
    Quibro::setLog(guard(status));
    addListener(Quibro::events(), QuibroEvent::INIT_COMPLETE, &QuibroGame::onInitComplete);
    status("Initializing api...");
    const bool withServices = Quibro::isMobile() && !device<System>().isDebugger();
    // An empty set makes payments(), ads() and social() return null, so onInitComplete skips them.
    Quibro::init(isSoundRecord, withServices ? std::move(proxies) : ServiceProxies{});
}

void QuibroGame::onInitComplete() {
    removeListener(Quibro::events(), QuibroEvent::INIT_COMPLETE, &QuibroGame::onInitComplete);
    status("Initializing completed");
    // Runs ahead of the proxies' own init, so the game starts before they do.
    onQuibroInitComplete();
    if (Quibro::payments())
        Quibro::payments()->init();
    if (Quibro::ads())
        Quibro::ads()->init();
    if (Quibro::social())
        Quibro::social()->init();
}

} // namespace brisfolk
