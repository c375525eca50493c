#pragma once

#include "platform/runtime/Timer.h"
#include "support/FakeDevices.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brisfolk {

/// The base of tests that need time and chance, but no window.
class RuntimeTest : public ::testing::Test {
protected:
    ~RuntimeTest() override { resetProcess(); }

    /// Lets time go by, stopping at every timer on the way.
    void advance(double milliseconds) {
        const double end = time.elapsed + milliseconds;
        do {
            time.elapsed = std::min(end, std::max(time.elapsed + 1, nextTimerDue().value_or(end)));
            runDueTimers();
            destroyRetired();
        } while (time.elapsed < end);
    }

    HandClock& time = installDevice<TimeSource, HandClock>();
    SeededRandom& chance = installDevice<RandomSource, SeededRandom>();
    FakeSystem& system = installDevice<System, FakeSystem>();
    RecordingAudio& audio = installDevice<Audio, RecordingAudio>();
};

} // namespace brisfolk
