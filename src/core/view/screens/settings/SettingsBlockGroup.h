#pragma once

#include "core/view/screens/settings/OptionGroup.h"

namespace brisfolk {

/// One row of the options page.
class SettingsBlockGroup : public OptionGroup {
public:
    /// `id` is a constant: one of `SettingsOption`, or the key of a notification's switch.
    SettingsBlockGroup(std::string_view id, Sprite& container);

private:
    void onTap() override;
    void askGameServices();
    void onGameServicesAnswer();

    std::string_view id;
};

/// The sign-in row that fits the state of the game services; nothing while there are none.
std::optional<std::string_view> signInOption();

} // namespace brisfolk
