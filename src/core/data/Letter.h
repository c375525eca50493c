#pragma once

#include <concepts>
#include <string>
#include <type_traits>

namespace brisfolk {

/// An enumeration whose values are letters: a branch, a sex.
template <class T>
concept Letter = std::is_enum_v<T> && std::same_as < std::underlying_type_t<T>,
char > ;

/// Empty for the value 0.
template <Letter T>
std::string letterOf(T value) {
    return value == T{} ? std::string() : std::string(1, static_cast<char>(value));
}

} // namespace brisfolk
