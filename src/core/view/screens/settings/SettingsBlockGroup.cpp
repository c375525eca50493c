/*
 * Gives each row of the options page its title, its switch and the effect of its tap. `findOption`
 * turns an id into a title and a kind; the constructor builds the row from these, and `onTap`
 * picks the action by the same id. The sign-in row can change its id while it lives:
 * `askGameServices` locks the shell and starts the request, and the answer renames the row to fit
 * the new state.
 */
#include "core/view/screens/settings/SettingsBlockGroup.h"

#include "BuildSettings.h"
#include "api/Console.h"
#include "api/Quibro.h"
#include "api/proxy/SocialProxy.h"
#include "core/data/SettingsOption.h"
#include "core/data/Texts.h"
#include "core/managers/Notifications.h"
#include "core/managers/Sounds.h"
#include "core/view/Shell.h"
#include "platform/net/WebAddress.h"

#include <algorithm>

namespace brisfolk {
namespace {

// A plain row has no checkbox. The other two kinds keep a setting under their id, and a
// notification is also indented and passed on to `Notifications`.
enum class Kind { PLAIN, SWITCH, NOTIFICATION };

// Holds views and pointers, not copies, so the id and the title must outlive it.
struct Option {
    std::string_view id;
    const std::string* title;
    Kind kind = Kind::PLAIN;
};

Option findOption(std::string_view id) {
    using enum Kind;
    const Option options[] = {
        {SettingsOption::RESTART, &Texts::SETTINGS_RESTART},
        {SettingsOption::DISCORD, &Texts::SETTINGS_DISCORD},
        {SettingsOption::SIGN_IN_GPS, &Texts::SETTINGS_LOGIN},
        {SettingsOption::SIGN_OUT_GPS, &Texts::SETTINGS_LOGOUT},
        {SettingsOption::MUSIC, &Texts::SETTINGS_MUSIC, SWITCH},
        {SettingsOption::SOUNDS, &Texts::SETTINGS_SOUNDS, SWITCH},
        {SettingsOption::NOTIFICATIONS, &Texts::SETTINGS_NOTIFICATIONS},
        {LocalSettings::OFFLINE_INCOME_NOTIFICATION.key, &Texts::SETTINGS_NOTIFICATION_OFFLINE_FULL,
         NOTIFICATION},
        {LocalSettings::FULL_ENERGY_NOTIFICATION.key, &Texts::SETTINGS_NOTIFICATION_FULL_ENERGY,
         NOTIFICATION},
        {LocalSettings::EDUCATION_RESEARCH_NOTIFICATION.key, &Texts::SETTINGS_NOTIFICATION_EDURES_READY,
         NOTIFICATION},
        {LocalSettings::WORKER_FINISHED_NOTIFICATION.key, &Texts::SETTINGS_NOTIFICATION_WORKER_READY,
         NOTIFICATION},
        {LocalSettings::NEW_WORKERS_NOTIFICATION.key, &Texts::SETTINGS_NOTIFICATION_CANDIDATES_AVAILABLE,
         NOTIFICATION},
    };
    // The search is not tested for failure, so `id` must be in the table: a new option needs its
    // entry here before a row can use it. The option is returned by value because the table is
    // local.
    return *std::ranges::find(options, id, &Option::id);
}

/// The notifications stand this much further in than their heading.
constexpr int INDENT = 30;

// Acts on the setting as it stands, so it has to run after the checkbox has been flipped.
void switchNotification(const Setting<bool>& type) {
    if (LocalSettings::isOn(type))
        Notifications::enableNotifications(type);
    else
        Notifications::disableNotifications(type);
}

void openCommunityLink() {
    const std::string link(BuildSettings::COMMUNITY_LINK);
    // Text that is no web address is not handed to the device. Both failures end in the log, and
    // the player sees no message from here.
    if (!isWebAddress(link) || !device<System>().openLink(link))
        Console::log("SettingsBlockGroup", "cannot open the community link \"" + link + "\"");
}

} // namespace

std::optional<std::string_view> signInOption() {
    const SocialProxy* social = Quibro::social();
    if (!social || !social->isInited)
        return std::nullopt;
    return social->isSignedIn ? SettingsOption::SIGN_OUT_GPS : SettingsOption::SIGN_IN_GPS;
}

// The title is looked up by the parameter, since the member `id` is not yet set while the base is
// being built.
SettingsBlockGroup::SettingsBlockGroup(std::string_view id, Sprite& container)
    : OptionGroup(*findOption(id).title, container), id(id) {
    const Kind kind = findOption(id).kind;
    if (kind != Kind::PLAIN)
        addCheckbox(Setting<bool>{std::string(id)});
    if (kind == Kind::NOTIFICATION)
        setChildPosition(*titleTF, getLocalX(*titleTF) + INDENT, getLocalY(*titleTF));
}

void SettingsBlockGroup::onTap() {
    // The switch flips before anything else, as `switchNotification` below reads the setting.
    if (checkbox)
        checkbox->onClick();

    // The heading of the notifications is a plain row that matches no branch, so tapping it does
    // nothing.
    if (findOption(id).kind == Kind::NOTIFICATION)
        switchNotification({std::string(id)});
    else if (id == SettingsOption::RESTART)
        shell().offerNewCareer();
    else if (id == SettingsOption::MUSIC)
        Sounds::switchMusic();
    else if (id == SettingsOption::SOUNDS)
        Sounds::switchSounds();
    else if (id == SettingsOption::DISCORD)
        openCommunityLink();
    else if (id == SettingsOption::SIGN_IN_GPS || id == SettingsOption::SIGN_OUT_GPS)
        askGameServices();
}

void SettingsBlockGroup::askGameServices() {
    // The row's address is the key of the lock. The answer keeps it apart from the reference to
    // the row, so it can unlock with the same key without following the pointer.
    shell().lock(this);
    // The lock is released even if the row has gone by the time of the answer.
    const auto answer = [owner = static_cast<const void*>(this), row = Ref<SettingsBlockGroup>(*this)] {
        if (row)
            row->onGameServicesAnswer();
        shell().unlock(owner);
    };
    if (id == SettingsOption::SIGN_IN_GPS)
        Quibro::social()->signIn(answer);
    else
        Quibro::social()->signOut(answer);
}

void SettingsBlockGroup::onGameServicesAnswer() {
    // After a failed sign-in the state is unchanged, and so are the id and the title. If the
    // services are gone by now, the row keeps the id that it had.
    id = signInOption().value_or(id);
    titleTF->setText(*findOption(id).title);
}

} // namespace brisfolk
