#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brisfolk {

/// The HTTP client.
class Http {
public:
    /// The reply's body, or nothing after an I/O error.
    using Reply = std::function<void(std::optional<std::string>)>;

    virtual ~Http() = default;

    /// Never blocks; answers exactly once, from a later turn of the frame loop. An address without scheme and
    /// host goes to the time server that is set, or else to the built-in time source.
    virtual void get(const std::string& url, Reply reply) = 0;
};

} // namespace brisfolk
