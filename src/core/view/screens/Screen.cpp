/*
 * Keeps the pages of a building in a container that snaps to them, and tracks which one is
 * current. A scroll reports its progress as it goes and switches the active page once it comes to
 * rest, while `moveToSection` switches straight away without an event. Both ways end up in
 * `activateCurrent`, and `showPagesInView` hides what is out of sight.
 */
#include "core/view/screens/Screen.h"

#include "core/events/NavEvent.h"
#include "platform/controls/ScrollContainer.h"

#include <cmath>

namespace brisfolk {
namespace {

constexpr int PAGE_WIDTH = GameContext::WIDTH;

} // namespace

Screen::Screen(BuildingId building)
    : _building(building),
      container(&add<ScrollContainer>(Axis::HORIZONTAL, PAGE_WIDTH,
                                      isSettings() ? GameContext::VIEWPORT_INNER_HEIGHT_EXPANDED()
                                                   : GameContext::VIEWPORT_INNER_HEIGHT())) {
    container->setSnapToPages(true);
    addListener(*container, ScrollContainer::SCROLL, &Screen::onScroll);
    addListener(*container, ScrollContainer::SCROLL_COMPLETE, &Screen::onScrollComplete);
}

void Screen::place(std::unique_ptr<Section> section) {
    // The count is read before the page is appended, so the first page lands at 0.
    section->setX(static_cast<double>(PAGE_WIDTH * sections.size()));
    sections.push_back(&container->content().addChild(std::move(section)));
}

bool Screen::isSectionAvailable(int id) const {
    return id >= 0 && id < std::ssize(sections) && !sections[id]->isLocked();
}

void Screen::scrollToSection(int id) {
    container->scrollToPageIndex(id);
}

void Screen::moveToSection(int id) {
    if (!isSectionAvailable(id))
        return;
    container->setPageIndex(id);
    currentSection = id;
    activateCurrent();
    showPagesInView();
}

void Screen::enableHorizontalSwipe() {
    if (sections.size() > 1)
        container->setPolicy(ScrollPolicy::ON);
}

void Screen::disableHorizontalSwipe() {
    container->setPolicy(ScrollPolicy::OFF);
}

void Screen::onScroll() {
    // The position is sent in pages: 1.5 is halfway between the second and the third.
    dispatchEvent(NavEvent::SCROLL_SECTIONS, container->scrollPosition() / PAGE_WIDTH);
    showPagesInView();
}

void Screen::onScrollComplete() {
    const int page = container->pageIndex();
    // Stores the new page and compares the old one, so a swipe that springs back reports nothing.
    if (std::exchange(currentSection, page) == page)
        return;
    dispatchEvent(NavEvent::SECTION_CHANGED, page);
    activateCurrent();
}

void Screen::showPagesInView() {
    for (Section* section : sections) {
        // The comparison is strict: at rest the neighbours are exactly one page width away and
        // stay hidden, while halfway through a swipe two pages show.
        if (std::abs(section->x() - container->scrollPosition()) < PAGE_WIDTH)
            section->show();
        else
            section->hide();
    }
}

void Screen::activateCurrent() {
    for (Section* section : sections)
        section->setActive(section == sections[currentSection]);
}

} // namespace brisfolk
