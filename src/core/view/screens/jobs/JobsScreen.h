#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

/// The employment agency: jobs for the player, and candidates for the player's company.
class JobsScreen : public Screen {
public:
    JobsScreen();
};

} // namespace brisfolk
