/*
 * Keeps the open tasks in the order of their arrival and announces each addition and removal.
 * Replacing a task is a removal followed by an addition, so listeners hear both.
 */
#include "core/managers/progress/TaskList.h"

#include "core/events/TaskEvent.h"

#include <algorithm>

namespace brisfolk {

const Task* TaskList::find(TaskType type) const {
    const auto found = std::ranges::find(tasks, type, &Task::type);
    return found == tasks.end() ? nullptr : &*found;
}

void TaskList::add(TaskType type, Task::Param param) {
    if (find(type))
        return;
    Task task = Task::make(type, param);
    task.serial = ++lastSerial;
    tasks.push_back(task);
    // The local copy is announced, since a listener may change the list and so invalidate a
    // reference into it.
    announcer.dispatchEvent(TaskEvent::ADDED, task);
}

void TaskList::replace(TaskType type, Task::Param param) {
    removeByType(type);
    add(type, param);
}

// By value: the task named may be the very one that is erased.
void TaskList::remove(Task task) { // NOLINT(performance-unnecessary-value-param)
    std::erase(tasks, task);
    announcer.dispatchEvent(TaskEvent::REMOVED, task);
}

void TaskList::removeByType(TaskType type) {
    if (const Task* task = find(type))
        remove(*task);
}

} // namespace brisfolk
