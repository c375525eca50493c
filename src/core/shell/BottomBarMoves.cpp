/*
 * Slides the bottom bar in and out with a short tween and keeps its state in step, so that calls
 * which would change nothing can be ignored.
 */
#include "core/shell/BottomBarMoves.h"

#include "core/view/ui/BottomBar.h"
#include "platform/tween/Tween.h"

namespace brisfolk {
namespace {

constexpr double BAR_HEIGHT = 80;

void slide(BottomBar& bar, const TweenProps& to, BottomBar::State during, BottomBar::State after) {
    // Set at once, not at the end, so a call during the slide sees where the bar is heading.
    bar.state = during;
    tween(bar, 0.3, to, {.ease = Ease::sineOut, .onComplete = [&bar, after] { bar.state = after; }});
}

} // namespace

double bottomBarRestY() {
    return GameContext::HEIGHT - BAR_HEIGHT;
}

void slideIn(BottomBar& bar, bool force) {
    if (!force && (bar.state == BottomBar::ONTOP || bar.state == BottomBar::SHOWING))
        return;
    bar.setVisible(true);
    slide(bar, {.y = bottomBarRestY(), .alpha = 1}, BottomBar::SHOWING, BottomBar::ONTOP);
}

void slideOut(BottomBar& bar, bool force) {
    // Unforced, only a bar fully on top is sent away.
    if (force || bar.state == BottomBar::ONTOP)
        slide(bar, {.y = GameContext::HEIGHT + BAR_HEIGHT, .autoAlpha = 0}, BottomBar::HIDING,
              BottomBar::HIDDEN);
}

} // namespace brisfolk
