/*
 * Holds the interface texts in static strings and overwrites them from one of two language tables.
 * The key list is included here once to define the fields and once to pair them with their table
 * entries, so both follow from the same list. `loadDefaultLanguage` settles which language applies
 * and hands it to `setLang`, which records the choice before it loads the table.
 */
#include "core/data/Texts.h"

#include "core/data/lang/LanguageTable.h"
#include "core/utils/LocalSettings.h"
#include "core/utils/TextCase.h"
#include "platform/runtime/System.h"

#include <algorithm>

namespace brisfolk {

#define TEXT_KEY(name) std::string Texts::name;
#include "core/data/TextKeys.inc"
#undef TEXT_KEY

std::array<std::string, 12> Texts::INVESTMENTS;

namespace {

constexpr Texts::Language languages[] = {{"English", "en"}, {"Polski", "pl"}};

struct Key {
    std::string* field;
    Wording LanguageTable::*wording;
};

// Pairs the address of each field with a pointer to the matching table member, so that `load` can
// copy either language in one loop.
constexpr Key keys[] = {
#define TEXT_KEY(name) {&Texts::name, &LanguageTable::name},
#include "core/data/TextKeys.inc"
#undef TEXT_KEY
};

void load(const LanguageTable& table) {
    for (const Key& key : keys)
        *key.field = (table.*key.wording).text;
    // The investments are an array outside the key list, so the loop above does not reach them.
    std::ranges::transform(table.INVESTMENTS, Texts::INVESTMENTS.begin(), &Wording::text);
}

/// What the fields hold until a language is loaded, which on a device of a third language is for good:
/// English, with three texts worded a little differently.
void loadStartingTexts() {
    load(EN);
    Texts::LOTTERY_CREDITS = " gems.";
    Texts::SN_FULL_ENERGY_TITLE = "Stamina is FULL!";
    Texts::POPUP_DISCOVERY = "You have discovered";
}

// Runs while the program's static objects are being set up. The fields must stay defined above it:
// strings of one file are constructed in the order of their definitions, and this writes to them.
[[maybe_unused]] const bool filledAtStart = (loadStartingTexts(), true);

struct LanguageChoice {
    LanguageChoice() { onProcessReset(loadStartingTexts); }

    std::string symbol = "en";
};

} // namespace

void Texts::loadDefaultLanguage() {
    // A stored choice comes before the device's language, which is asked only when there is none.
    std::string symbol = LocalSettings::getproperty(LocalSettings::LANGUAGE).value_or("");
    if (symbol.empty())
        symbol = device<System>().language();
    // `setLang` does not check its symbol: given "de" it would store that and load English. So a
    // symbol outside the list stops here.
    if (std::ranges::count(languages, symbol, &Language::symbol) > 0)
        setLang(symbol);
}

void Texts::setLang(std::string_view symbol) {
    processWide<LanguageChoice>().symbol = symbol;
    LocalSettings::setproperty(LocalSettings::LANGUAGE, std::string(symbol));
    load(symbol == "pl" ? PL : EN);
}

std::span<const Texts::Language> Texts::getLanguages() {
    return languages;
}

std::string Texts::getCurrentLanguageSymbol() {
    return processWide<LanguageChoice>().symbol;
}

std::string Texts::getBuildingName(BuildingId id) {
    switch (id) {
    case BuildingId::STOCK: return STOCK;
    case BuildingId::OFFICE: return COMPANY;
    case BuildingId::UNIVERSITY: return UNIVERSITY;
    case BuildingId::HOF: return HOF;
    case BuildingId::SHOP: return SHOP;
    case BuildingId::EMPLOYMENT_OFFICE: return EMPLOYMENT_OFFICE;
    case BuildingId::BANK: return BANK;
    default: return {};
    }
}

std::string Texts::getBuildingUnlockInstruction(BuildingId id) {
    if (id == BuildingId::OFFICE)
        return INSTRUCTION_UNLOCK_COMPANY;
    // The name is read at the time of the call, so it is in the current language. An id without a
    // name leaves just the instruction and the full stop.
    return INSTRUCTION_UNLOCK_DEFAULT + upperCase(getBuildingName(id)) + ".";
}

} // namespace brisfolk
