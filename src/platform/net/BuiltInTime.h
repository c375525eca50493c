#pragma once

#include "platform/runtime/System.h"

#include <cstdint>
#include <string>
#include <string_view>

// With no time server, the machine answers the time request itself, so that the game earns while it is
// closed.
namespace brisfolk {

/// The Unix time from which a time server counts its seconds: 31 January 2019, 23:00 UTC.
inline constexpr std::int64_t TIME_SERVER_EPOCH = 1548975600;

inline bool lacksHost(std::string_view url) {
    return url.starts_with('/');
}

/// What a time server would reply now.
inline std::string builtInTimeReply() {
    const auto unixSeconds = static_cast<std::int64_t>(device<TimeSource>().wallClock() / 1000);
    return std::to_string(unixSeconds - TIME_SERVER_EPOCH);
}

} // namespace brisfolk
