#pragma once

#include "api/events/QuibroEvent.h"
#include "api/proxy/DataProxy.h"

#include <functional>
#include <memory>
#include <string>

namespace brisfolk {

class AdsProxy;
class NotificationsProxy;
class PaymentsProxy;
class SocialProxy;

/// The services that a device may lack; null then.
struct ServiceProxies {
    std::shared_ptr<PaymentsProxy> payments;
    std::shared_ptr<AdsProxy> ads;
    std::shared_ptr<NotificationsProxy> notifications;
    std::shared_ptr<SocialProxy> social;
};

/// The facade of the device's services, one for the process. It holds the record store and the optional
/// proxies, and knows none of the game's rules.
class Quibro {
public:
    using Log = std::function<void(const std::string&)>;

    /// The storage object that holds the saved record.
    static constexpr std::string_view GAME_NAME = "Brisfolk";

    Quibro() = delete;

    /// Where the status lines of the start go.
    static void setLog(Log log);
    /// Asks the time server, loads the record if `isSound` accepts it, and raises `INIT_COMPLETE`.
    static void init(DataProxy::RecordCheck isSound, ServiceProxies proxies = {});
    static bool isInited();
    static bool isMobile();

    /// Carries the `QuibroEvent`s.
    static EventDispatcher& events();

    /// These three are valid from `INIT_COMPLETE` on.
    static DataProxy& data();
    /// Copies the members into the record, and writes all of it.
    static void save(const Json& props);
    static double getCurrentTime();

    static PaymentsProxy* payments();
    static AdsProxy* ads();
    static NotificationsProxy* notifications();
    static SocialProxy* social();
};

} // namespace brisfolk
