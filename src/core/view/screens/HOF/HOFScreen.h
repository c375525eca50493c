#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

/// The hall of fame. It opens on the ranking, or on the challenges when a reward waits there.
class HOFScreen : public Screen {
public:
    HOFScreen();
};

} // namespace brisfolk
