/*
 * Lays out a row of one line and turns a touch on it into a single call of `onTap`. `onTouch` sees
 * the touch begin on the background and hooks `onStageTouch` to the top of the display tree, which
 * follows it to its end and then unhooks itself.
 */
#include "core/view/screens/settings/OptionGroup.h"

#include "core/data/Style.h"
#include "core/utils/GameContext.h"
#include "platform/display/Quad.h"

#include <cmath>

namespace brisfolk {
namespace {

constexpr int HEIGHT = 46;
constexpr int CHECKBOX_X = GameContext::WIDTH - 54;
/// In device pixels, along either axis.
constexpr double TAP_TOLERANCE = 20;

} // namespace

OptionGroup::OptionGroup(const std::string& title, Sprite& container)
    : DisplayObjectGroup(container), titleTF(&add<ExtTextField>("BMDC")),
      bg(&add<Quad>(GameContext::WIDTH, HEIGHT, Style::COLOR_BLOCK)) {
    titleTF->setText(title);
    // The title starts at the margin, so this width ends it where a checkbox would begin, even in
    // a row without one.
    titleTF->fitWidth(CHECKBOX_X - Style::CONTENT_MARGIN);
    setChildPosition(*titleTF, Style::CONTENT_MARGIN, Style::CONTENT_MARGIN_TOP);
    addListener(*bg, InputEvent::TOUCH, &OptionGroup::onTouch);
}

void OptionGroup::addCheckbox(std::optional<Setting<bool>> setting) {
    checkbox = &addGroup<Checkbox>("", std::move(setting), false);
    checkbox->setPosition(CHECKBOX_X, (HEIGHT - checkbox->height()) / 2);
    // The row takes touches on the switch as well, and flipping it is left to `onTap`.
    checkbox->btn().setTouchable(false);
}

// A scroll takes the touch away from the row, but the stage hears it to its end.
void OptionGroup::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN)
        addListener(bg->top(), InputEvent::TOUCH, &OptionGroup::onStageTouch);
}

void OptionGroup::onStageTouch(const Touch& touch) {
    const bool stopsThrow = touch.phase == TouchPhase::BEGAN && touch.captured;
    // Unhooked before `onTap` is called, since a tap may reload the shell and take this row with
    // it.
    if (stopsThrow || touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELLED)
        removeListener(bg->top(), InputEvent::TOUCH, &OptionGroup::onStageTouch);

    // Each axis is tested alone: a drag of 19 by 19 is still a tap, one of 20 along either axis is
    // not.
    const Point way = touch.global - touch.origin;
    if (touch.phase == TouchPhase::ENDED && std::abs(way.x) < TAP_TOLERANCE &&
        std::abs(way.y) < TAP_TOLERANCE)
        onTap();
}

} // namespace brisfolk
