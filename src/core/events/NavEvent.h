#pragma once

#include "core/data/BuildingId.h"
#include "platform/runtime/EventDispatcher.h"

namespace brisfolk {

/// A request to show a building's screen.
struct ScreenRequest {
    BuildingId building = BuildingId::NONE;
    /// Counted from 1; 0 leaves the choice to the screen.
    int section = 0;
    /// Replaces a screen that is already open.
    bool force = false;
};

/// The events of moving between the map, the screens and their sections.
struct NavEvent {
    /// On the open screen, with the index of the section now shown. The top bar passes it on.
    static constexpr EventType<int> SECTION_CHANGED{"sectionChanged"};
    /// On the open screen, with its scroll position counted in sections.
    static constexpr EventType<double> SCROLL_SECTIONS{"scrollSections"};
    /// On the top bar.
    static constexpr EventType<> SCREEN_CLOSE{"screenClose"};
    /// On the map.
    static constexpr EventType<ScreenRequest> SCREEN_OPEN{"screenOpen"};
};

} // namespace brisfolk
