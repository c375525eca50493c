/*
 * Passes local notifications on to the device's service, which is looked up once in the
 * constructor. The pointer stays null where there is no such service, so each method checks it
 * before use.
 */
#include "api/proxy/NotificationsProxy.h"

#include "api/Console.h"
#include "platform/runtime/Device.h"
#include "platform/services/NotificationService.h"

#include <exception>

namespace brisfolk {
namespace {

constexpr std::string_view CHANNEL = "notifications";

// Only an undecided player gets the system's request; one who has refused is taken to the settings
// instead.
void askForPermission(NotificationService& service) {
    switch (service.authorisation()) {
    case NotificationService::Authorisation::UNDECIDED: service.requestAuthorisation(); break;
    case NotificationService::Authorisation::REFUSED: service.openSettings(); break;
    case NotificationService::Authorisation::GRANTED: break;
    }
}

} // namespace

NotificationsProxy::NotificationsProxy() : service(optionalDevice<NotificationService>()) {
    if (!service)
        return;
    // A failure here is only logged. The service stays set, so later calls still go to it.
    try {
        service->setUp(CHANNEL, CHANNEL);
        askForPermission(*service);
    } catch (const std::exception& error) {
        Console::log("NotificationsProxy", std::string("ERROR:") + error.what());
    }
}

void NotificationsProxy::registerNotification(int id, const Content& data, int timeout) {
    if (!service)
        return;
    // Clears the pending notification first, so one id never has two waiting.
    service->cancel(id);
    service->schedule({.id = id,
                       .title = data.title,
                       .body = data.message,
                       .delay = timeout,
                       .vibration = true,
                       .lights = true});
}

void NotificationsProxy::cancel(int id) {
    if (service)
        service->cancel(id);
}

void NotificationsProxy::cancelAll() {
    if (service)
        service->cancelAll();
}

} // namespace brisfolk
