/*
 * Runs one vertically scrolling page and stacks its rows. `nextRowY` carries the layout: each
 * stacked row is put there and moves it down by its own height and a gap, and `considerExtender`
 * closes the page once the rows are in. Being active and being visible are separate states, since
 * a neighbour can be in view during a swipe without being the current page.
 */
#include "core/view/screens/Section.h"

#include "core/data/Style.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/Shell.h"
#include "core/view/ui/components/SectionExtender.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/runtime/Arithmetic.h"

namespace brisfolk {
namespace {

/// Scrolling this far in one direction moves the bottom bar, and this near the end always shows it.
constexpr int BAR_SCROLL_STEP = 5;
constexpr int BAR_END_DISTANCE = 20;

} // namespace

// `analyticsName` is kept as a view, so the text passed in must outlive the page, as a string
// literal does.
Section::Section(std::string_view analyticsName, std::string title, bool active, bool isSettings)
    : nextRowY(Style::BLOCK_MARGIN_TOP), analyticsName(analyticsName), _title(std::move(title)),
      _scroller(&add<ScrollContainer>(Axis::VERTICAL, GameContext::WIDTH,
                                      isSettings ? GameContext::VIEWPORT_INNER_HEIGHT_EXPANDED()
                                                 : GameContext::VIEWPORT_INNER_HEIGHT())) {
    setActive(active);
    _scroller->setBackground(Style::COLOR_BG_BRIGHT);
    _scroller->setVisible(active);
    if (!isSettings) {
        addListener(*_scroller, ScrollContainer::SCROLL, &Section::onScroll);
        addListener(*_scroller, ScrollContainer::SCROLL_COMPLETE, [] { shell().showBottomMenu(); });
    }
}

void Section::unlock() {
    if (std::exchange(_isLocked, false))
        dispatchEvent(UNLOCKED);
}

void Section::setActive(bool active) {
    // The old value is swapped out first, so only a change from inactive to active is reported;
    // repeated calls are harmless.
    if (std::exchange(_active, active) != active && active)
        analytics().setScreen(analyticsName);
}

void Section::show() {
    _scroller->setVisible(true);
}

void Section::hide() {
    _scroller->setVisible(false);
}

void Section::enableSwipe() {
    _scroller->setPolicy(ScrollPolicy::ON);
}

void Section::disableSwipe() {
    _scroller->setPolicy(ScrollPolicy::OFF);
}

Rect Section::localBounds() const {
    // A locked page takes no room in the row of pages.
    return _isLocked ? Rect{-x(), 0, 0, 0} : _scroller->bounds();
}

Sprite& Section::container() const {
    return _scroller->content();
}

void Section::stack(DisplayObjectGroup& row) {
    row.setY(nextRowY);
    nextRowY = row.y() + row.height() + Style::BLOCK_SEPARATION;
}

void Section::clearRows() {
    dropParts();
    container().removeChildren();
    // Without this the new rows would start below the place of the old ones.
    nextRowY = Style::BLOCK_MARGIN_TOP;
}

void Section::considerExtender() {
    const double contentHeight = container().localBounds().height;
    if (contentHeight > GameContext::VIEWPORT_INNER_HEIGHT() - SectionExtender::BOTTOM_MARGIN)
        container().add<SectionExtender>().setY(contentHeight);
    // Measured last, so that the scroll range takes in the extender just placed at the end of the
    // content.
    _scroller->measureContent();
}

void Section::onScroll() {
    // A page may scroll by itself while another is shown.
    if (!_active)
        return;
    const int position = toInt32(_scroller->scrollPosition());
    const int moved = position - prevScrollPosition;
    // Being near the end wins over scrolling down. With a maximum of 0, position 0 already counts
    // as near the end, so the bar stays.
    if (moved < -BAR_SCROLL_STEP || position > _scroller->maxScrollPosition() - BAR_END_DISTANCE)
        shell().showBottomMenu();
    else if (moved > BAR_SCROLL_STEP)
        shell().hideBottomMenu();
    else
        return;
    // Small moves return before this line, so slow scrolling adds up: steps of 2 give 2, 4 and
    // then 6, which passes the limit of 5 and hides the bar.
    prevScrollPosition = position;
}

} // namespace brisfolk
