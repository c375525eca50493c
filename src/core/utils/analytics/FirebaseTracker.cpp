/*
 * Finds and initialises the device's analytics service on construction, then passes events and
 * screens on to it. Without the service, or when it fails to initialise, `available` stays false,
 * and the owner must test that before sending.
 */
#include "core/utils/analytics/FirebaseTracker.h"

#include "api/Console.h"
#include "platform/runtime/Device.h"
#include "platform/services/AnalyticsService.h"

namespace brisfolk {

FirebaseTracker::FirebaseTracker() {
    auto* service = optionalDevice<AnalyticsService>();
    if (!service) {
        Console::log("::Analytics", "not supported");
        return;
    }
    available = service->initialise();
    Console::log("::Analytics", available ? "initialised" : "failed to initialise");
}

void FirebaseTracker::logEvent(std::string_view type, const Json& params) {
    device<AnalyticsService>().logEvent(type, params);
}

void FirebaseTracker::setScreen(std::string_view path) {
    device<AnalyticsService>().setCurrentScreen(path);
}

} // namespace brisfolk
