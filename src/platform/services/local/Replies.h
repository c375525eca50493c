#pragma once

#include "platform/runtime/Timer.h"

namespace brisfolk {

/// Raises a stand-in's events on the next turn of the frame loop, as a real service would.
class Replies : public Scope {
public:
    explicit Replies(EventDispatcher& service) : service(service) {}

    void send(EventType<> type) {
        setTimeout(*this, 0, [this, type] { service.dispatchEvent(type); });
    }

    template <class Payload>
    void send(EventType<Payload> type, std::type_identity_t<Payload> payload) {
        setTimeout(*this, 0,
                   [this, type, payload = std::move(payload)] { service.dispatchEvent(type, payload); });
    }

private:
    EventDispatcher& service;
};

} // namespace brisfolk
