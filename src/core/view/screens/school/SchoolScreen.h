#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

/// The university: one page of courses.
class SchoolScreen : public Screen {
public:
    SchoolScreen();
};

} // namespace brisfolk
