#pragma once

#include "platform/runtime/System.h"

#include <random>

namespace brisfolk {

/// Chance that differs from run to run.
class MachineRandom : public RandomSource {
public:
    /// 53 bits fill a real exactly, so it is never rounded up to 1.
    double next() override { return static_cast<double>(generator() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 generator{std::random_device()()};
};

} // namespace brisfolk
