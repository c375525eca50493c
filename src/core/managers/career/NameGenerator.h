#pragma once

#include <string>

namespace brisfolk {

/// Draws the candidates' names from the lists in assets/names/.
class NameGenerator {
public:
    NameGenerator() = delete;

    /// A first name, a blank and a surname.
    static std::string getName();
};

} // namespace brisfolk
