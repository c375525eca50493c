/*
 * Reads and writes typed settings that share one storage object. A read compares the kind of the
 * stored JSON with the wanted type first, so a value of another kind gives nothing instead of an
 * exception from the JSON library.
 */
#include "core/utils/LocalSettings.h"

#include "platform/runtime/Device.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace brisfolk {

namespace {

constexpr std::string_view OBJECT = "localSettings";

template <class Value>
bool holds(const Json& stored) {
    // JSON tells 5 from 5.0, so a double accepts either kind of number; the other types must match
    // the kind of their default value exactly.
    return std::is_same_v<Value, double> ? stored.is_number() : stored.type() == Json(Value{}).type();
}

} // namespace

template <class Value>
std::optional<Value> LocalSettings::getproperty(const Setting<Value>& setting) {
    const Json* stored = device<Storage>().get(OBJECT, setting.key);
    if (!stored || !holds<Value>(*stored))
        return std::nullopt;
    return stored->get<Value>();
}

template <class Value>
void LocalSettings::setproperty(const Setting<Value>& setting, const std::type_identity_t<Value>& value) {
    device<Storage>().edit(OBJECT, setting.key) = value;
}

// The template bodies are visible only here, so a further value type needs its own pair of lines.
template std::optional<bool> LocalSettings::getproperty(const Setting<bool>&);
template std::optional<double> LocalSettings::getproperty(const Setting<double>&);
template std::optional<std::string> LocalSettings::getproperty(const Setting<std::string>&);
template void LocalSettings::setproperty(const Setting<bool>&, const bool&);
template void LocalSettings::setproperty(const Setting<double>&, const double&);
template void LocalSettings::setproperty(const Setting<std::string>&, const std::string&);

} // namespace brisfolk
