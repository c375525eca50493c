#pragma once

#include "platform/runtime/EventDispatcher.h"

namespace brisfolk {

struct Task;

/// The events of the progress manager's list of tasks, which the map shows.
struct TaskEvent {
    static constexpr EventType<Task> ADDED{"addedTask"};
    static constexpr EventType<Task> REMOVED{"removedTask"};
};

} // namespace brisfolk
