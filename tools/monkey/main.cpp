/*
 * Plays a row of consecutive seeds, with a new `Monkey` for each, and exits with failure if a seed
 * failed. A fault thrown while playing ends only its own seed, and the next one is still played. A
 * hang is different: the alarm ends the whole program.
 */
#include "support/game/monkey/Monkey.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>

using namespace brisfolk;

namespace {

/// An action that takes longer is a hang, and the alarm ends the program.
constexpr unsigned PATIENCE_SECONDS = 120;

struct Plan {
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    int actions = 5000;
    bool vandal = false;
    bool verbose = false;
};

// Actions are counted from 1, so the number printed with `--verbose` is how many were done.
void play(Monkey& monkey, const Plan& plan) {
    for (int done = 1; done <= plan.actions; ++done) {
        // A new alarm replaces the pending one, so each action has the full time. The last alarm
        // also covers `finish`.
        alarm(PATIENCE_SECONDS);
        const std::string_view action = monkey.act();
        if (plan.verbose)
            std::cout << done << ' ' << action << '\n';
    }
    monkey.finish();
}

// The first exchange yields the indent and later ones the comma, as in "  drag 3, tap 5". The map
// keeps the names sorted.
void print(const std::map<std::string, long>& counts) {
    std::string_view separator = "  ";
    for (const auto& [name, count] : counts)
        std::cout << std::exchange(separator, ", ") << name << ' ' << count;
    std::cout << '\n';
}

/// The seed is printed first, since a sanitizer's report or the alarm leaves no chance to do it afterwards.
bool survives(std::uint64_t seed, const Plan& plan) {
    std::cout << "seed " << seed << ": ";
    // Building the monkey is timed too.
    alarm(PATIENCE_SECONDS);
    Monkey monkey(seed, plan.vandal);
    std::cout << monkey.habitat().description() << '\n';
    try {
        play(monkey, plan);
    } catch (const std::exception& fault) {
        const std::string picture = "shots/monkey-" + std::to_string(seed) + ".png";
        std::cout << "  FAILED with seed " << seed << ": " << fault.what() << "; see " << picture << '\n';
        print(monkey.tally().actions);
        // Taken while the monkey still lives, so the picture shows the game as the fault left it.
        monkey.habitat().app().screenshot(picture);
        return false;
    }
    print(monkey.tally().actions);
    print(monkey.tally().places);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Plan plan;
    CLI::App line("Plays the game at random, and says which seed breaks it.");
    line.add_option("--seed", plan.firstSeed, "the first seed")->capture_default_str();
    line.add_option("--seeds", plan.seeds, "how many seeds to play")->capture_default_str();
    line.add_option("--actions", plan.actions, "actions to a seed")->capture_default_str();
    line.add_flag("--vandal", plan.vandal, "restart often, and damage the save each time");
    line.add_flag("--verbose", plan.verbose, "name every action");
    // Returns from `main` at once after a bad argument or a request for help.
    CLI11_PARSE(line, argc, argv);

    // Every output is flushed, or the seed could be lost in the buffer when the program is ended.
    std::cout << std::unitbuf;
    int failures = 0;
    // With `--seed 5 --seeds 3` the seeds are 5, 6 and 7.
    for (int index = 0; index < plan.seeds; ++index)
        failures += survives(plan.firstSeed + index, plan) ? 0 : 1;
    std::cout << failures << " of " << plan.seeds << " seeds failed\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
