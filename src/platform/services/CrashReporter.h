#pragma once

#include <string_view>

namespace brisfolk {

/// Records uncaught errors and fatal signals with their stack traces; an optional device.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// From here on a crash leaves a report that names `key` and `version`.
    virtual void start(std::string_view key, std::string_view version) = 0;
};

} // namespace brisfolk
