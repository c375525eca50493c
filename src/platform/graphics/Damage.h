#pragma once

#include "platform/graphics/Frame.h"

namespace brisfolk {

/// A few boxes, none overlapping another, outside which the two frames look alike.
std::vector<Box> findDamage(const Frame& before, const Frame& after);

} // namespace brisfolk
