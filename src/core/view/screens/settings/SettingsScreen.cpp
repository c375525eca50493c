/*
 * Puts the player's summary first and active, with the options and then the languages as the pages
 * after it.
 */
#include "core/view/screens/settings/SettingsScreen.h"

#include "core/view/screens/settings/LanguageSection.h"
#include "core/view/screens/settings/SettingsSection.h"
#include "core/view/screens/settings/SummarySection.h"

namespace brisfolk {

SettingsScreen::SettingsScreen() : Screen(BuildingId::SETTINGS) {
    addSection<SummarySection>(true);
    addSection<SettingsSection>();
    addSection<LanguageSection>();
}

} // namespace brisfolk
