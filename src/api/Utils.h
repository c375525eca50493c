#pragma once

#include "platform/storage/Storage.h"

#include <optional>
#include <string>
#include <string_view>

namespace brisfolk::api {

/// The scrambler of the saved record. It keeps the text from casual reading and editing; it is no cipher and
/// checks nothing. Each UTF-16 unit is mixed with the build's key and written in base 30.
class Utils {
public:
    Utils() = delete;

    static std::string hash(std::u16string_view txt);
    /// Nothing for a text that `hash` cannot have written.
    static std::optional<std::u16string> dehash(std::string_view hash);

    static std::string transformObjToSecureString(const Json& data);
    /// Null unless the text holds an object.
    static Json transformSecureStringToObj(std::string_view data);
};

} // namespace brisfolk::api
