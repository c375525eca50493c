/*
 * Logs events and screen changes as lines of JSON stamped with the wall clock, and starts a fresh
 * file before a line that would push the current one past its limit.
 */
#include "platform/services/local/AnalyticsFile.h"

#include "platform/runtime/System.h"

#include <nlohmann/json.hpp>

namespace brisfolk {

bool AnalyticsFile::initialise() {
    stream.open(file, std::ios::app | std::ios::ate);
    return stream.is_open();
}

void AnalyticsFile::logEvent(std::string_view name, const Json& parameters) {
    append({{"event", name}, {"parameters", parameters}});
}

void AnalyticsFile::setCurrentScreen(std::string_view name) {
    append({{"screen", name}});
}

void AnalyticsFile::append(Json entry) {
    entry["time"] = static_cast<long long>(device<TimeSource>().wallClock());
    const std::string line = entry.dump() + '\n';
    // With a limit of 262144 bytes, a file at 262100 still takes 44 bytes more; 45 set it aside.
    if (stream.tellp() + std::ssize(line) > maxBytes) {
        std::error_code ignored;
        std::filesystem::rename(file, std::filesystem::path(file) += ".old", ignored);
        stream = std::ofstream(file);
    }
    stream << line << std::flush;
}

} // namespace brisfolk
