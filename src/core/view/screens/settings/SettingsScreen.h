#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

/// What opens under the unfolded avatar panel: the player's figures, the options and the language.
class SettingsScreen : public Screen {
public:
    SettingsScreen();
};

} // namespace brisfolk
