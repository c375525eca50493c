/*
 * Runs the benchmarks chosen on the command line, then prints the table of targets. The collector
 * passes each report on to the console and stores its figures by name; the table is printed from
 * them once all the runs are over.
 */
#include "Targets.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace brisfolk {
namespace {

/// Prints each benchmark as it ends, and keeps its figures for the table of targets.
class FigureCollector : public benchmark::ConsoleReporter {
public:
    FigureCollector() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Skips the summaries of repeated runs, which would overwrite the run's own figure
            // under the same name.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto& parts = run.run_name;
            // Gives prepareLibrary/480, without the suffixes for iterations or timing that the
            // console shows, as the targets expect.
            const std::string name = parts.function_name + (parts.args.empty() ? "" : "/" + parts.args);
            figures[name] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters)
                figures[name + ":" + counter] = value;
        }
    }

    Figures figures;
};

} // namespace
} // namespace brisfolk

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // An exception from a benchmark ends the run here, with its message and no table.
    try {
        brisfolk::FigureCollector collector;
        benchmark::RunSpecifiedBenchmarks(&collector);
        brisfolk::printTargets(collector.figures);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brisfolk_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
