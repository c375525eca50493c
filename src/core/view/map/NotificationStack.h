#pragma once

#include "core/managers/progress/Task.h"
#include "platform/display/Input.h"
#include "platform/display/Sprite.h"

namespace brisfolk {

class ExtButton;
class ExtTextField;

/// The open tasks at the top of the map, the newest first and largest. It only shows them: what a tap does is
/// up to the map, and a task leaves when the progress manager says so.
class NotificationStack : public Sprite {
public:
    /// A tap on any notification, with the top task.
    static constexpr EventType<Task> TAPPED{"tapped"};
    /// A task has come or gone.
    static constexpr EventType<> CHANGED{"changed"};

    NotificationStack();

    void addTask(const Task& task);
    /// A task that is not shown is passed over.
    void removeTask(const Task& task);

    /// Darkens the town behind the texts, which could not be read on a map that is not dimmed.
    void setShaded(bool shaded);

    /// Newest first.
    std::vector<Task> tasks() const;
    /// Where the top task leads; nothing while the stack is empty.
    std::optional<BuildingId> topLocation() const;

private:
    struct Notification {
        ExtTextField* obj;
        Task task;
    };

    void layOut();
    void onTouch(const Touch& touch);
    void onKillBtn();

    std::vector<Notification> notifications;
    DisplayObject* shade;
    ExtButton* killBtn;
};

} // namespace brisfolk
