#pragma once

#include <array>

namespace brisfolk {

/// One text of a language table. It has no default value, so a table that leaves a key out does not compile.
struct Wording {
    constexpr Wording(const char* literal) : text(literal) {}

    const char* text;
};

/// The wording of every text in one language, which `Texts` copies into its fields.
///
/// A fragment that is joined with a value carries the blank or the "$" of the join itself. A section title
/// is one lower-case word, and differs from the other titles of its screen. Every character must be one that
/// the fonts are made for.
struct LanguageTable {
#define TEXT_KEY(name) Wording name;
#include "core/data/TextKeys.inc"
#undef TEXT_KEY

    std::array<Wording, 12> INVESTMENTS;
};

extern const LanguageTable EN;
extern const LanguageTable PL;

} // namespace brisfolk
