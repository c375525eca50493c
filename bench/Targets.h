#pragma once

#include <map>
#include <string>

namespace brisfolk {

/// What a run measured: the time of each benchmark under its name, and its counters under "name:counter".
using Figures = std::map<std::string, double, std::less<>>;

/// Prints every figure that the game is held to, beside its baseline and its target. Those whose benchmarks
/// did not run are only counted.
void printTargets(const Figures& figures);

} // namespace brisfolk
