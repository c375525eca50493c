#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace brisfolk {

/// Runs from its making.
class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

double median(std::vector<double> values);

/// In MiB, the proportional set size: the process's own pages, and its share of those that others map too.
double memoryOf(pid_t process);
/// The same with shared pages counted in full, which no other process can make smaller.
double residentMemoryOf(pid_t process);

/// Watches all threads of a process for so long, and answers the percentage of one core that they used.
double cpuShareOf(pid_t process, std::chrono::seconds time);

} // namespace brisfolk
