#pragma once

#include "core/events/NavEvent.h"
#include "core/view/screens/Screen.h"

namespace brisfolk {

class BottomBar;
class Map;

/// Holds the one open screen, and sweeps it in and out over the map behind a moving mask.
class ScreenNavigator : public Sprite {
public:
    ScreenNavigator();

    /// Null from the moment that a screen begins to close.
    Screen* currentScreen() const { return current.get(); }

    void open(const ScreenRequest& request, Map& map, BottomBar& bottomBar);
    void close(Map& map);

private:
    DisplayObject* sweep;
    Ref<Screen> current;
};

} // namespace brisfolk
