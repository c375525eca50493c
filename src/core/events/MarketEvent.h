#pragma once

#include "platform/runtime/EventDispatcher.h"

namespace brisfolk {

/// The events of the stock exchange.
struct MarketEvent {
    /// The prices have moved on; every ten seconds of game time.
    static constexpr EventType<> UPDATE{"update"};
};

} // namespace brisfolk
