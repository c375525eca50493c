/*
 * Measures another process by its id: memory from its totals under /proc, processor load from its
 * CPU clock. A reading that fails throws, so it is not mistaken for a zero.
 */
#include "Gauges.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace brisfolk {
namespace {

double cpuMilliseconds(pid_t process) {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the process has no clock");
    return 1e3 * static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e6;
}

double mebibytes(pid_t process, std::string_view heading) {
    std::ifstream totals("/proc/" + std::to_string(process) + "/smaps_rollup");
    for (std::string word; totals >> word;)
        if (double kibibytes = 0; word == heading && totals >> kibibytes)
            return kibibytes / 1024;
    throw std::runtime_error("the process tells nothing of its memory");
}

} // namespace

double median(std::vector<double> values) {
    // An even count gives the upper of the two middle values: of 4 it takes index 2, the third
    // smallest. An empty list makes at() throw.
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double memoryOf(pid_t process) {
    return mebibytes(process, "Pss:");
}

double residentMemoryOf(pid_t process) {
    return mebibytes(process, "Rss:");
}

double cpuShareOf(pid_t process, std::chrono::seconds time) {
    const Stopwatch stopwatch;
    const double before = cpuMilliseconds(process);
    std::this_thread::sleep_for(time);
    // The sleep may overrun, so the time that really passed is the divisor: 2000 ms of CPU in 1000
    // ms gives 200.
    return 100 * (cpuMilliseconds(process) - before) / stopwatch.milliseconds();
}

} // namespace brisfolk
