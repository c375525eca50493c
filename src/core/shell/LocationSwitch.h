#pragma once

#include "core/view/ui/components/ExtButton.h"

namespace brisfolk {

class Map;

/// The street sign that takes the map to the suburbs and back. It shows once the player owns something there.
class LocationSwitch : public ExtButton {
public:
    explicit LocationSwitch(Map& map);

    void updateVisibility();

private:
    void onTriggered();

    Map& map;
};

} // namespace brisfolk
