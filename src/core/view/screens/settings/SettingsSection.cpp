/*
 * Lays out the options page from top to bottom: the general rows, sound, the notifications and a
 * footer with the version. The rows are made once, in the constructor, and each handles its own
 * taps from then on. Their order on the page is simply the order of the calls.
 */
#include "core/view/screens/settings/SettingsSection.h"

#include "BuildSettings.h"
#include "core/data/SettingsOption.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/view/screens/settings/SettingsBlockGroup.h"
#include "platform/display/Quad.h"

namespace brisfolk {
namespace {

constexpr int FOOTER_GAP = 20;

/// A block of text on the page's bare background.
class SettingsHeaderGroup : public DisplayObjectGroup {
public:
    SettingsHeaderGroup(const std::string& desc, Sprite& container) : DisplayObjectGroup(container) {
        auto& text = add<ExtTextField>("DSDL", GameContext::WIDTH - 2 * Style::CONTENT_MARGIN);
        // The text has to be set before `bottomY` is read below, since its length decides where it
        // ends.
        text.setText(desc);
        setChildPosition(text, Style::CONTENT_MARGIN, 12);
        // Keeps the last line off the edge of the screen.
        add<Quad>(1, text.bottomY() + Style::CONTENT_MARGIN).setAlpha(0);
    }
};

// The version is always there. The contact goes on the next line and the closing line after a
// blank one, each left out with its line breaks if its build setting is empty.
std::string footer() {
    std::string text = "The Brisfolk v. " + std::string(GameContext::VERSION);
    if (!BuildSettings::SUPPORT_CONTACT.empty())
        text.append("\n").append(BuildSettings::SUPPORT_CONTACT);
    if (!BuildSettings::FOOTER_LINE.empty())
        text.append("\n\n").append(BuildSettings::FOOTER_LINE);
    return text;
}

} // namespace

SettingsSection::SettingsSection(bool active)
    : Section("SettingsSection", Texts::SETTINGS_SECTION_SETTINGS, active, true) {
    addRow<SettingsBlockGroup>(SettingsOption::RESTART);
    addRow<SettingsBlockGroup>(SettingsOption::DISCORD);
    // Decided once, while the page is built: without game services at that moment the page has no
    // such row. A row that exists switches between signing in and out by itself.
    if (const auto signIn = signInOption())
        addRow<SettingsBlockGroup>(*signIn);
    // The notifications row comes last because it is the heading of the switches that follow.
    for (const auto id : {SettingsOption::MUSIC, SettingsOption::SOUNDS, SettingsOption::NOTIFICATIONS})
        addRow<SettingsBlockGroup>(id);
    // Goes over pointers because the row keeps only a view of the key. Copies of the settings
    // would end with the loop and could leave that view dangling.
    for (const auto* type :
         {&LocalSettings::OFFLINE_INCOME_NOTIFICATION, &LocalSettings::FULL_ENERGY_NOTIFICATION,
          &LocalSettings::EDUCATION_RESEARCH_NOTIFICATION, &LocalSettings::WORKER_FINISHED_NOTIFICATION,
          &LocalSettings::NEW_WORKERS_NOTIFICATION})
        addRow<SettingsBlockGroup>(type->key);

    // Widens the space above the footer, so it must come before the footer's row is added.
    nextRowY += FOOTER_GAP;
    addRow<SettingsHeaderGroup>(footer());
}

} // namespace brisfolk
