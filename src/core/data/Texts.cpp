#include "core/data/Texts.h"

#include "core/data/lang/LanguageTable.h"
#include "core/utils/TextCase.h"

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

constexpr Key keys[] = {
#define TEXT_KEY(name) {&Texts::name, &LanguageTable::name},
#include "core/data/TextKeys.inc"
#undef TEXT_KEY
};

void load(const LanguageTable& table) {
    for (const Key& key : keys)
        *key.field = (table.*key.wording).text;
    std::ranges::transform(table.INVESTMENTS, Texts::INVESTMENTS.begin(), &Wording::text);
}

std::string currentLang;

// The fields are readable from the start of the process, before any language is chosen.
[[maybe_unused]] const bool filledAtStart = (Texts::reset(), true);

} // namespace

void Texts::loadDefaultLanguage() {}

void Texts::setLang(std::string_view symbol) {
    currentLang = symbol;
    load(symbol == "pl" ? PL : EN);
}

std::span<const Texts::Language> Texts::getLanguages() {
    return languages;
}

const std::string& Texts::getCurrentLanguageSymbol() {
    return currentLang;
}

void Texts::reset() {
    currentLang = "en";
    load(EN);
    // On a device whose language the game does not speak, three texts are worded a little differently.
    LOTTERY_CREDITS = " gems.";
    SN_FULL_ENERGY_TITLE = "Stamina is FULL!";
    POPUP_DISCOVERY = "You have discovered";
}

std::string Texts::getBuildingName(int id) {
    switch (id) {
    case 0: return STOCK;
    case 1: return COMPANY;
    case 2: return UNIVERSITY;
    case 3: return HOF;
    case 4: return SHOP;
    case 5: return EMPLOYMENT_OFFICE;
    case 6: return BANK;
    default: return {};
    }
}

std::string Texts::getBuildingUnlockInstruction(int id) {
    if (id == 1)
        return INSTRUCTION_UNLOCK_COMPANY;
    return INSTRUCTION_UNLOCK_DEFAULT + upperCase(getBuildingName(id)) + ".";
}

} // namespace brisfolk
