#pragma once

#include "core/managers/career/CV.h"

namespace brisfolk {

/// Draws a batch of `count` candidates: perhaps one manager, then workers from the dearest to the cheapest.
std::vector<CV> generateCVs(int count);

} // namespace brisfolk
