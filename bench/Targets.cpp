/*
 * Holds the table of figures the game is judged by and prints it beside what a run measured. Each
 * row finds its figure, and its baseline if it has one, by name in the Figures passed in, and
 * works out its limit from the baseline. A row with either missing is counted and not printed, so
 * a few benchmarks can be run alone. The names must match the benchmarks' own exactly: a misspelt
 * one would look like a benchmark that did not run.
 */
#include "Targets.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace brisfolk {
namespace {

/// Another figure of the same run, by which one is judged.
struct Baseline {
    const char* name = nullptr;
    // Null means that the row has no baseline; printTargets and printRow both test for it.
    const char* figure = nullptr;
};

/// At most `times` the baseline and `plus` more.
struct Limit {
    // Left at 0, it makes the limit a fixed one, whatever the baseline.
    double times = 0;
    double plus = 0;
};

struct Target {
    // Leading spaces put a row under the heading above it. An empty text marks a second limit on
    // the same figure as the row before.
    const char* what;
    const char* figure;
    // Only printed, never used to convert, so it must agree with the unit in which the benchmark
    // reports. Empty for plain counts.
    const char* unit;
    /// None for a figure that is only told.
    std::optional<Limit> limit;
    Baseline baseline;
};

constexpr Limit atMost(double value) {
    return {.plus = value};
}

constexpr Baseline BARE_LAUNCH{"bare", "launchBare:firstFrame"};
constexpr Baseline BARE_MEMORY{"bare", "launchBare:MiB"};
constexpr Baseline BARE_RESIDENT{"bare", "launchBare:resident"};
constexpr Baseline FIRST_ROUND{"first round", "playLong:firstMiB"};
// Has no counter after the name, so it stands for the time of the benchmark itself.
constexpr Baseline THREE_QUADS{"three quads", "drawThreeQuads"};
// Shares its printed name with FRESH_TOWN, but each is the baseline for its own benchmark:
// pressWork here, pressWorkInTown there.
constexpr Baseline FRESH_LIFE{"fresh life", "pressWork/freshLife"};
constexpr Baseline FRESH_TOWN{"fresh life", "pressWorkInTown/freshLife"};

// clang-format off
constexpr auto TARGETS = std::to_array<Target>({
    {"Launch to the splash",                       "launchGame:splash",                  "ms",  {},                BARE_LAUNCH},
    {"  to the first frame of the town",           "launchGame:town",                    "ms",  Limit{3.5},        BARE_LAUNCH},
    {"  to the fading of the splash over it",      "launchGame:fade",                    "ms",  {},                BARE_LAUNCH},
    {"The library of pictures ready",              "prepareLibrary/480",                 "ms",  atMost(300)},
    {"Memory (PSS) in the town",                   "leaveOpen/idle:MiB",                 "MiB", Limit{1, 70},      BARE_MEMORY},
    {"  with shared pages in full (RSS)",          "leaveOpen/idle:resident",            "MiB", {},                BARE_RESIDENT},
    {"PSS after 1,000 screens and 100 restarts",   "playLong:lastMiB",                   "MiB", Limit{1, 5},       FIRST_ROUND},
    {"Our own time for a frame: work button held", "holdWork/ownTime",                   "ms",  atMost(1)},
    {"  stock page scrolling",                     "scrollStock/ownTime",                "ms",  atMost(1)},
    {"  challenges scrolling",                     "scrollChallenges/ownTime",           "ms",  atMost(1)},
    {"  60 rows scrolling",                        "scrollSixtyRows/ownTime",            "ms",  atMost(1)},
    {"Most draw calls: work button held",          "holdWork/drawn:drawCalls",           "",    atMost(30)},
    {"  stock page scrolling",                     "scrollStock/drawn:drawCalls",        "",    atMost(30)},
    {"  challenges scrolling",                     "scrollChallenges/drawn:drawCalls",   "",    atMost(30)},
    {"  60 rows scrolling",                        "scrollSixtyRows/ownTime:drawCalls",  "",    atMost(10)},
    {"A whole frame: work button held",            "holdWork/drawn",                     "ms",  Limit{2},          THREE_QUADS},
    {"  stock page scrolling",                     "scrollStock/drawn",                  "ms",  Limit{2},          THREE_QUADS},
    {"  challenges scrolling",                     "scrollChallenges/drawn",             "ms",  Limit{2},          THREE_QUADS},
    {"Longest frame: opening the slowest screen",  "openScreens:slowest",                "ms",  atMost(16)},
    {"  work button held, with commits",           "holdWork/drawn:longest",             "ms",  atMost(16)},
    {"A press of work, three long lives: rules",   "pressWork/threeLongLives",           "us",  atMost(200)},
    {"",                                           "pressWork/threeLongLives",           "us",  Limit{1.5},        FRESH_LIFE},
    {"  whole game",                               "pressWorkInTown/threeLongLives",     "us",  atMost(200)},
    {"",                                           "pressWorkInTown/threeLongLives",     "us",  Limit{1.5},        FRESH_TOWN},
    {"Frames drawn in a minute without a change",  "restOnSixtyRows:framesDrawn",        "",    atMost(0)},
    {"Share of a core: nothing moves",             "leaveOpen/still:cpu",                "%",   atMost(1)},
    {"  minimised",                                "leaveOpen/idle:cpuMinimised",        "%",   atMost(0.5)},
    {"  idle town: income rolls, energy refills",  "leaveOpen/idle:cpu",                 "%"},
});
// clang-format on

constexpr const char* COLUMNS = "%-44s %11s   %-22s %-28s %s\n";

/// To three digits.
std::string number(double value) {
    std::array<char, 32> text{};
    // From 1000 on, %.3g would turn to exponents and write 1234 as 1.23e+03. The switch is at
    // 999.5 because that already rounds to 1000: 999.4 gives 999, and 1234.4 gives 1234.
    std::snprintf(text.data(), text.size(), value < 999.5 ? "%.3g" : "%.0f", value);
    return text.data();
}

std::string amount(double value, const std::string& unit) {
    return number(value) + (unit.empty() ? "" : " " + unit);
}

std::string rule(const Limit& limit) {
    if (limit.times == 0)
        return "";
    // Limit{1, 5} reads " (+ 5)" and Limit{3.5} reads " (x 3.5)". Only one part is shown, so plus
    // belongs with a times of 0 or 1. For 0 the text is empty, as the limit itself already says it
    // all.
    return limit.times == 1 ? " (+ " + number(limit.plus) + ")" : " (x " + number(limit.times) + ")";
}

void printRow(const Target& target, const Figures& figures) {
    // at throws for a name that is not there, so the caller must have checked both figures first.
    const double value = figures.at(target.figure);
    const double base = target.baseline.figure ? figures.at(target.baseline.figure) : 0;
    const std::string baseline =
        target.baseline.figure ? amount(base, target.unit) + ", " + target.baseline.name : "";
    std::string limit;
    const char* verdict = "";
    if (target.limit) {
        // With Limit{1, 70} and a baseline of 50 MiB this is 120 MiB; with atMost(16) the base is
        // multiplied by 0 and 16 remains. A value equal to the limit is met, without which
        // atMost(0) could not be reached.
        const double most = target.limit->times * base + target.limit->plus;
        limit = "at most " + amount(most, target.unit) + rule(*target.limit);
        verdict = value <= most ? "met" : "MISSED";
    }
    // The strings made by amount live until the end of this statement, so their pointers hold
    // during the call.
    std::printf(COLUMNS, target.what, amount(value, target.unit).c_str(), baseline.c_str(), limit.c_str(),
                verdict);
}

} // namespace

void printTargets(const Figures& figures) {
    std::puts("");
    // Uses the same format as the rows, which keeps the headings above their columns.
    std::printf(COLUMNS, "At 480 x 854", "Measured", "Baseline", "Target", "");
    int missing = 0;
    for (const Target& target : TARGETS) {
        // Both names are checked here because printRow needs both for its sums.
        if (figures.contains(target.figure) &&
            (!target.baseline.figure || figures.contains(target.baseline.figure)))
            printRow(target, figures);
        else
            ++missing;
    }
    if (missing > 0)
        std::printf("(%d more rows were not measured)\n", missing);
    // getloadavg answers how many samples it got, so the line is left out if it fails. A high load
    // hints that other work may have slowed the times above.
    if (double load = 0; getloadavg(&load, 1) == 1)
        std::printf("Load average of the last minute: %.1f\n", load);
}

} // namespace brisfolk
