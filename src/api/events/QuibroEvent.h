#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/storage/Storage.h"

namespace brisfolk {

/// The events of the facade.
struct QuibroEvent {
    /// The time request has ended, one way or the other, and the record is loaded.
    static constexpr EventType<> INIT_COMPLETE{"initComplete"};
    /// A whole saved record, for those who hold one to load it.
    static constexpr EventType<Json> SYNCHRONIZE{"synchronize"};
};

} // namespace brisfolk
