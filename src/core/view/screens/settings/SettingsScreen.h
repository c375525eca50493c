#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

// TODO: build this view.
class SettingsScreen : public Screen {
public:
    SettingsScreen() : Screen(BuildingId::SETTINGS) {}
};

} // namespace brisfolk
