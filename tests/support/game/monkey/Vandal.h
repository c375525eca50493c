#pragma once

#include "support/MemoryStorage.h"
#include "support/game/monkey/Dice.h"

namespace brisfolk {

/// Values of every kind, and numbers at the edges of their types.
const std::vector<Json>& wrongValues();

/// Damages about half of the rows, each in one way: cut short, with flipped bits, or with wrong values at any
/// depth, even inside the scrambled record and other texts that hold JSON.
void vandalise(MemoryDisk& disk, Dice& dice);

} // namespace brisfolk
