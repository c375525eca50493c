#pragma once

#include "core/managers/progress/Task.h"
#include "platform/runtime/EventDispatcher.h"

#include <vector>

namespace brisfolk {

/// The open tasks, oldest first and at most one of each type. Every change is announced with a `TaskEvent`.
class TaskList {
public:
    explicit TaskList(EventDispatcher& announcer) : announcer(announcer) {}

    const std::vector<Task>& all() const { return tasks; }
    /// Null when there is none; valid until the list changes.
    const Task* find(TaskType type) const;

    /// Does nothing while a task of the type is open.
    void add(TaskType type, Task::Param param = {});
    /// Takes the place of an open task of the type.
    void replace(TaskType type, Task::Param param);
    /// By value, since a listener may destroy the caller's copy.
    void remove(Task task);
    void removeByType(TaskType type);

private:
    EventDispatcher& announcer;
    std::vector<Task> tasks;
    int lastSerial = 0;
};

} // namespace brisfolk
