/*
 * Keeps a list of tasks and their text fields, newest at the front, and animates the fields as the
 * list changes. addTask() and removeTask() edit the list and then call layOut(), which moves the
 * remaining texts, sizes the shade and raises CHANGED. Taps and the remove button don't touch the
 * list themselves: a tap is reported as TAPPED, and the button asks the progress manager, whose
 * removal returns through removeTask().
 */
#include "core/view/map/NotificationStack.h"

#include "core/data/Style.h"
#include "core/managers/Sounds.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/VectorDrawing.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double TEXT_WIDTH = 400;
constexpr double OLDER_SCALE = 0.7;
/// Each notification is this much fainter than the one above.
constexpr double FADE_STEP = 0.15;
/// How far the shade reaches below the last text, and at most.
constexpr double SHADE_FRINGE = 50;
constexpr double MAX_SHADE_HEIGHT = 260;

/// A dark band that fades downwards, to be stretched.
Texture makeShade() {
    constexpr Color INK = 0x1C2233;
    constexpr double SIDE = 64;
    VectorDrawing drawing(SIDE, SIDE);
    // The gradient holds an alpha of at least 0.6 over the upper 55 percent and then drops
    // quickly. At the greatest height of 260 that keeps the first 143 units dark.
    drawing.fillPolygon(
        {{0, 0}, {SIDE, 0}, {SIDE, SIDE}, {0, SIDE}},
        {{0, 0}, {0, SIDE}, {{0, INK, 0.75}, {0.55, INK, 0.6}, {0.85, INK, 0.14}, {1, INK, 0}}});
    return makeTexture(drawing, 1);
}

} // namespace

NotificationStack::NotificationStack()
    : shade(&add<Image>(makeShade())), killBtn(&add<ExtButton>("remove_button")) {
    shade->setWidth(GameContext::WIDTH);
    shade->setAlpha(0);
    // The shade lies over the town, so it must let taps through to the buildings.
    shade->setTouchable(false);
    killBtn->setPosition(GameContext::WIDTH - Style::CONTENT_MARGIN - killBtn->width(), 12);
    killBtn->setVisible(false);
    addListener(*killBtn, Button::TRIGGERED, &NotificationStack::onKillBtn);
}

void NotificationStack::addTask(const Task& task) {
    auto& text = add<ExtTextField>("BMBL", TEXT_WIDTH);
    text.setText(task.desc);
    text.setTouchable(true);
    // The text starts a full width left of the screen and slides in. This tween moves x alone, so
    // it can run beside the one in layOut(), which sets y, scale and alpha.
    text.setPosition(-TEXT_WIDTH, 34);
    addListener(text, InputEvent::TOUCH, &NotificationStack::onTouch);
    tween(text, 0.4, {.x = 20}, {.ease = Ease::sineOut, .delay = 0.2});

    notifications.insert(notifications.begin(), {&text, task});
    layOut();
    Sounds::playJingle(Sounds::NOTIFICATION);
}

void NotificationStack::removeTask(const Task& task) {
    const auto found = std::ranges::find(notifications, task, &Notification::task);
    if (found == notifications.end())
        return;
    // The reference is to the text field itself, so it outlives the erased entry. The task
    // argument may refer to that very entry and is not read after the erase.
    ExtTextField& text = *found->obj;
    notifications.erase(found);

    text.setTouchable(false);
    removeListener(text, InputEvent::TOUCH, &NotificationStack::onTouch);
    // The slide in may still be waiting for its delay, and would bring the text back.
    killTweensOf(text);
    // The text is already off the list, so layOut() closes the gap while it still slides out to
    // the right. It leaves the display when the slide ends.
    tween(text, 0.2, {.x = GameContext::WIDTH},
          {.ease = Ease::sineIn, .onComplete = [&text] { text.removeFromParent(); }});
    layOut();
}

std::vector<Task> NotificationStack::tasks() const {
    std::vector<Task> result;
    for (const Notification& notification : notifications)
        result.push_back(notification.task);
    return result;
}

std::optional<BuildingId> NotificationStack::topLocation() const {
    if (notifications.empty())
        return std::nullopt;
    return notifications.front().task.location;
}

void NotificationStack::setShaded(bool shaded) {
    // An empty stack gets no shade even on a bright map.
    tween(*shade, 0.2, {.alpha = shaded && !notifications.empty() ? 1 : 0});
}

void NotificationStack::layOut() {
    // With three texts 40 high, the tops are at 21, 21 + 40 + 12 = 73 and 73 + 28 + 8 = 109, the
    // 28 being 40 at the smaller scale. Their alphas are 1, 0.85 and 0.7; from the eighth text on
    // the alpha would be negative and is held at 0.
    double y = 21;
    for (int index = 0; index < std::ssize(notifications); ++index) {
        ExtTextField& text = *notifications[index].obj;
        const double scale = index == 0 ? 1 : OLDER_SCALE;
        tween(text, 0.2, {.y = y, .scale = scale, .autoAlpha = std::max(0.0, 1 - FADE_STEP * index)},
              {.delay = 0.2});
        y += text.localBounds().height * scale + (index == 0 ? 12 : 8);
    }
    shade->setHeight(std::min(y + SHADE_FRINGE, MAX_SHADE_HEIGHT));
    killBtn->setVisible(!notifications.empty());
    // Texts are added after the button and would otherwise lie over it.
    bringToFront(*killBtn);
    dispatchEvent(CHANGED);
}

void NotificationStack::onTouch(const Touch& touch) {
    // The top task is reported whichever text was tapped. A text loses this listener as it leaves
    // the list, so the list has a front here.
    if (touch.phase != TouchPhase::ENDED)
        return;
    Sounds::playJingle(Sounds::CLICK);
    // A copy, since acting on the task may take it off the stack.
    dispatchEvent(TAPPED, Task(notifications.front().task));
}

void NotificationStack::onKillBtn() {
    if (!notifications.empty())
        game().progress().removeTask(notifications.front().task);
}

} // namespace brisfolk
