#include "core/view/screens/settings/LanguageSection.h"

#include "core/data/Texts.h"
#include "core/view/Shell.h"
#include "core/view/screens/settings/OptionGroup.h"

namespace brisfolk {
namespace {

/// The row of one language, ticked if the game speaks it now. Its tap ends the page, so no tick ever moves.
class LanguageBlockGroup : public OptionGroup {
public:
    LanguageBlockGroup(const Texts::Language& lang, Sprite& container)
        : OptionGroup(std::string(lang.name), container), symbol(lang.symbol) {
        addCheckbox(std::nullopt);
        if (symbol == Texts::getCurrentLanguageSymbol())
            checkbox->onClick();
    }

private:
    void onTap() override {
        Texts::setLang(symbol);
        shell().reload();
    }

    std::string_view symbol;
};

} // namespace

LanguageSection::LanguageSection(bool active)
    : Section("LanguageSection", Texts::SETTINGS_SECTION_LANGUAGE, active, true) {
    for (const Texts::Language& lang : Texts::getLanguages())
        addRow<LanguageBlockGroup>(lang);
}

} // namespace brisfolk
