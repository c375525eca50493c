#pragma once

#include "core/data/BuildingId.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace brisfolk {

/// Every text that the game shows, each a static field that holds it in the current language.
///
/// A change of language replaces the texts in place. So read a field when the view or the message is built,
/// and let whatever outlives a restart keep the field's address, never a copy. There are no placeholders:
/// readers join fragments with their amounts, names and times.
class Texts {
public:
    struct Language {
        std::string_view name;
        std::string_view symbol;
    };

    Texts() = delete;

    /// Loads the language that the player chose, or else the device's. If the game speaks neither, the texts
    /// stay as they are and nothing is stored.
    static void loadDefaultLanguage();
    /// Loads a language and stores it as the player's choice. Views built before keep their old texts.
    static void setLang(std::string_view symbol);
    static std::span<const Language> getLanguages();
    static std::string getCurrentLanguageSymbol();

    /// Empty for an id that is no building of the town.
    static std::string getBuildingName(BuildingId id);
    static std::string getBuildingUnlockInstruction(BuildingId id);

#define TEXT_KEY(name) static std::string name;
#include "core/data/TextKeys.inc"
#undef TEXT_KEY

    /// By kind of investment.
    static std::array<std::string, 12> INVESTMENTS;
};

} // namespace brisfolk
