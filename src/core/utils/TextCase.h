#pragma once

#include <string>
#include <string_view>

namespace brisfolk {

/// A UTF-8 text in capitals. It knows every letter that the fonts can show, whatever the system's locale.
std::string upperCase(std::string_view text);

/// The text with only its first letter made a capital.
std::string upperCaseFirst(std::string_view text);

} // namespace brisfolk
