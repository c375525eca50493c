/*
 * Keeps one process-wide state behind static functions: the event dispatcher, the log, the proxies
 * and the record store. init asks the server for the time and, whatever the outcome, then makes
 * the store and raises INIT_COMPLETE. Until then data() throws, and so do save and getCurrentTime,
 * which go through it.
 */
#include "api/Quibro.h"

#include "api/Console.h"
#include "platform/net/Http.h"
#include "platform/runtime/Scope.h"

#include <cstdlib>

namespace brisfolk {

namespace {

constexpr long long MAX_SERVER_TIME = 1LL << 31;

struct State : Scope {
    EventDispatcher events;
    Quibro::Log log;
    std::optional<DataProxy> data;
    ServiceProxies proxies;
};

State& state() {
    return processWide<State>();
}

/// The game time at which the run timer stood at 0, if the reply begins with a time.
std::optional<double> serverStartOf(const std::string& reply) {
    char* end = nullptr;
    const long long time = std::strtoll(reply.c_str(), &end, 10);
    // runTimer counts in milliseconds: a reply of 1000000 at 5000 ms gives a start of 999995.
    const double start = static_cast<double>(time) - runTimer() / 1000;
    // Turned down are a reply without a leading number, one past the limit, where an overflow
    // lands too since strtoll then returns its largest value, and a start of -1 or less.
    if (end == reply.c_str() || time > MAX_SERVER_TIME || start <= -1)
        return std::nullopt;
    return start;
}

} // namespace

void Quibro::setLog(Log log) {
    state().log = std::move(log);
}

void Quibro::init(DataProxy::RecordCheck isSound, ServiceProxies proxies) {
    state().proxies = std::move(proxies);
    if (state().log)
        state().log("Connecting to server...");
    auto onOutcome = [isSound = std::move(isSound)](const std::optional<std::string>& reply) {
        // The first outcome settles the store; a later one must not replace the record or raise
        // the event again.
        if (isInited())
            return;
        // The store must exist before the event, because listeners may call data().
        state().data.emplace(GAME_NAME, reply ? serverStartOf(*reply) : std::nullopt, isSound);
        events().dispatchEvent(QuibroEvent::INIT_COMPLETE);
    };
    device<Http>().get("/time.php", state().guard(std::move(onOutcome)));
}

bool Quibro::isInited() {
    return state().data.has_value();
}

bool Quibro::isMobile() {
    Console::log("Quibro", device<System>().cpuArchitecture());
    return true;
}

EventDispatcher& Quibro::events() {
    return state().events;
}

DataProxy& Quibro::data() {
    return state().data.value();
}

void Quibro::save(const Json& props) {
    data().merge(props);
    data().save();
}

double Quibro::getCurrentTime() {
    return data().getCurrentTime();
}

PaymentsProxy* Quibro::payments() {
    return state().proxies.payments.get();
}

AdsProxy* Quibro::ads() {
    return state().proxies.ads.get();
}

NotificationsProxy* Quibro::notifications() {
    return state().proxies.notifications.get();
}

SocialProxy* Quibro::social() {
    return state().proxies.social.get();
}

} // namespace brisfolk
