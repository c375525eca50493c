#pragma once

#include "core/data/BuildingId.h"
#include "core/view/screens/Section.h"

#include <vector>

namespace brisfolk {

/// The inside of a building: its sections as pages side by side, of which one is shown. It reports its paging
/// with `NavEvent::SCROLL_SECTIONS` and `NavEvent::SECTION_CHANGED`, which the top bar's tabs follow.
class Screen : public GameSprite {
public:
    BuildingId building() const { return _building; }
    bool isSettings() const { return _building == BuildingId::SETTINGS; }

    /// In the order of the tabs, locked ones included.
    const std::vector<Section*>& getSections() const { return sections; }
    bool isSectionAvailable(int id) const;
    int getSectionsIndex() const { return currentSection; }

    /// Animated; the change is reported when the page has arrived.
    void scrollToSection(int id);
    /// At once and unreported. A page that is locked or does not exist is not moved to.
    void moveToSection(int id);

    void enableHorizontalSwipe();
    void disableHorizontalSwipe();

protected:
    explicit Screen(BuildingId building);

    /// Makes the next page. Exactly one page of a screen is made active.
    template <class Page, class... Args>
    Page& addSection(Args&&... args) {
        auto made = std::make_unique<Page>(std::forward<Args>(args)...);
        Page& result = *made;
        place(std::move(made));
        return result;
    }

private:
    void place(std::unique_ptr<Section> section);
    void onScroll();
    void onScrollComplete();
    void showPagesInView();
    void activateCurrent();

    BuildingId _building;
    std::vector<Section*> sections;
    int currentSection = 0;
    ScrollContainer* container;
};

} // namespace brisfolk
