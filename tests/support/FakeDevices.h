#pragma once

#include "platform/runtime/System.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace brisfolk {

/// Clocks that move only when the test moves them.
class HandClock : public TimeSource {
public:
    double runTimer() const override { return elapsed; }
    double wallClock() const override { return wallClockAtStart + elapsed; }
    int timezoneOffset() const override { return offsetMinutes; }

    double elapsed = 0;
    double wallClockAtStart = 1'800'000'000'000;
    int offsetMinutes = 0;
};

/// Chance that repeats from run to run. Values put into `scripted` come first.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : state(seed) {}
    double next() override;

    std::deque<double> scripted;

private:
    std::uint64_t state;
};

/// A machine that is whatever the test says, and remembers what it was asked.
class FakeSystem : public System {
public:
    std::string language() const override { return languageCode; }
    std::string cpuArchitecture() const override { return architecture; }
    std::string manufacturer() const override { return maker; }
    bool isDebugger() const override { return debugger; }
    void keepAwake() override {}
    bool openLink(const std::string& url) override;
    void trace(const std::string& line) override { traced.push_back(line); }
    void warn(const std::string& line) override { warnings.push_back(line); }

    std::string languageCode = "en";
    std::string architecture = "x86";
    std::string maker = "Test";
    bool debugger = false;
    std::vector<std::string> links;
    std::vector<std::string> traced;
    std::vector<std::string> warnings;
};

} // namespace brisfolk
