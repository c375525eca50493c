#pragma once

#include "support/StageHarness.h"

#include <gtest/gtest.h>

namespace brisfolk {

/// The base of tests that need a stage, a finger or a picture.
class DisplayTest : public ::testing::Test, public StageHarness {
protected:
    using StageHarness::StageHarness;
};

} // namespace brisfolk
