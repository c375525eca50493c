#pragma once

#include <optional>
#include <string>
#include <type_traits>

namespace brisfolk {

/// The key of a local setting, with the type of its value: `bool`, `double` or `std::string`.
template <class Value>
struct Setting {
    std::string key;

    bool operator==(const Setting&) const = default;
};

/// The settings of this device. They outlast lives and restarts.
class LocalSettings {
public:
    LocalSettings() = delete;

    static inline const Setting<std::string> LANGUAGE{"language"};

    /// The two switches below have been given their defaults.
    static inline const Setting<bool> AUDIO_SET{"audioSet"};
    static inline const Setting<bool> MUSIC{"music"};
    static inline const Setting<bool> SOUNDS{"sounds"};

    /// The five switches below have been given their defaults.
    static inline const Setting<bool> NOTIFICATIONS_SET{"notificationsSet"};
    static inline const Setting<bool> OFFLINE_INCOME_NOTIFICATION{"offlineIncomeNotification"};
    static inline const Setting<bool> EDUCATION_RESEARCH_NOTIFICATION{
        "educationResearchFinishedNotification"};
    static inline const Setting<bool> WORKER_FINISHED_NOTIFICATION{"workerFinishedWorkNotification"};
    static inline const Setting<bool> FULL_ENERGY_NOTIFICATION{"fullEnergyNotification"};
    static inline const Setting<bool> NEW_WORKERS_NOTIFICATION{"newWorkersAvailableNotification"};

    /// The JSON text of the batch of candidates, and the game second at which it was made.
    static inline const Setting<std::string> CVS{"cvs"};
    static inline const Setting<double> CVS_TIME{"cvsTime"};

    /// The "Max" box of a share's row.
    static Setting<bool> stockMax(int index) { return {"stock" + std::to_string(index)}; }

    /// Nothing when the key is absent or holds a value of another kind.
    template <class Value>
    static std::optional<Value> getproperty(const Setting<Value>& setting);
    template <class Value>
    static void setproperty(const Setting<Value>& setting, const std::type_identity_t<Value>& value);

    static bool isOn(const Setting<bool>& setting) { return getproperty(setting).value_or(false); }
};

} // namespace brisfolk
