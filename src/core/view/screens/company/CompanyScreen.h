#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

/// The office: the company's research, and its staff once there is a place for a worker.
class CompanyScreen : public Screen {
public:
    CompanyScreen();
};

} // namespace brisfolk
