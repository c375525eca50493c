#pragma once

#include "core/managers/history/RankingData.h"

namespace brisfolk {

/// The lives of the two computer opponents, which are the same in every game.
std::vector<RankingEntry> makeOpponents();

} // namespace brisfolk
