#pragma once

#include <string_view>

namespace brisfolk {

/// The ids of the rows of the settings page. They are texts because a row with a switch uses the key of its
/// local setting as its id.
struct SettingsOption {
    static constexpr std::string_view DISCORD = "discord";
    static constexpr std::string_view SIGN_IN_GPS = "signInGPS";
    static constexpr std::string_view SIGN_OUT_GPS = "signOutGPS";
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view SOUNDS = "sounds";
    static constexpr std::string_view NOTIFICATIONS = "notifications";
    static constexpr std::string_view RESTART = "restart";
};

} // namespace brisfolk
