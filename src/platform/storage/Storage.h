#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace brisfolk {

using Json = nlohmann::json;

/// Named, persistent key-value objects. A write only marks its key: all marked keys of all objects reach the
/// disk together, within a second, so the writes of one handler are never torn apart unless `flush` comes
/// between them.
class Storage {
public:
    virtual ~Storage() = default;

    /// Null when the key is absent. Valid until that key is erased.
    virtual const Json* get(std::string_view object, std::string_view key) = 0;
    /// The value itself, to be assigned or changed in place before the handler returns. An absent key starts
    /// as null.
    virtual Json& edit(std::string_view object, std::string_view key) = 0;
    virtual void erase(std::string_view object, std::string_view key) = 0;
    /// Commits every marked key now.
    virtual void flush() = 0;
};

} // namespace brisfolk
