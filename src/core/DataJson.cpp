/*
 * Turns the types of the saved record into JSON and back. Number-like input goes through
 * `numberOf` and then the range check of the `double` overload, which the whole numbers and the
 * enums reuse, while the branches and the sex go through the text overload and a list of letters.
 * Entries with members are read one member after another, and the first that fails ends the
 * reading. The writers here cover the types whose stored form differs from what the header's
 * template would give.
 */
#include "core/DataJson.h"

#include "core/managers/Bank.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brisfolk::stored {

namespace {

bool isEmptyText(const Json& json) {
    return json.is_string() && json.get_ref<const std::string&>().empty();
}

/// A job of no length would earn without end.
constexpr Range JOB_MINUTES{1, 1e6};
// Starts at 0 because an idle worker is stored without this member, and a missing member reads as
// 0.
constexpr Range JOB_SECONDS{0, GAME_TIME.max};
constexpr Range SKILL_PARAM{0, 100};

/// Not a number for what no number can be made of.
double numberOf(const Json& json) {
    if (json.is_number())
        return json.get<double>();
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_null() || isEmptyText(json))
        return 0;
    double number = NAN;
    if (const auto* text = json.get_ptr<const std::string*>()) {
        const char* const end = text->data() + text->size();
        // The whole text has to be a number: "12" gives 12, while "12px" stops at the p and gives
        // NAN. "1e999" is consumed to its end but overflows, which leaves `number` at the NAN it
        // started with. Arrays and objects skip this block and keep that NAN too.
        if (std::from_chars(text->data(), end, number).ptr != end)
            return NAN;
    }
    return number;
}

/// Reads the letter of one of `values`; no letter at all means the first of them.
template <Letter T>
bool readLetter(const Json& json, T& target, std::initializer_list<T> values) {
    std::string letter;
    if (!read(json, letter))
        return false;
    // The order at the call matters: the first of `values` is the default that null and empty text
    // fall back to.
    const auto found = letter.empty() ? values.begin() : std::ranges::find(values, letter, letterOf<T>);
    if (found == values.end())
        return false;
    target = *found;
    return true;
}

// Every whole number from `first` to `last` has to be an enumerator, as only the two ends are
// checked before the cast.
template <class T>
bool readEnum(const Json& json, T& target, T first, T last) {
    int number = 0;
    if (!read(json, number, {static_cast<double>(first), static_cast<double>(last)}))
        return false;
    target = static_cast<T>(number);
    return true;
}

/// A member that the entry lacks reads as null.
template <class T>
bool readMember(const Json& entry, std::string_view name, T& target, Range range = {}) {
    static const Json MISSING;
    // On anything but an object `find` gives the end, and the test in the next line then refuses
    // the entry.
    const auto member = entry.find(name);
    return entry.is_object() && read(member == entry.end() ? MISSING : *member, target, range);
}

} // namespace

// Accepts whatever it gets. Any text but the empty one is true, even "0", and so are arrays and
// objects, since NAN differs from 0.
bool read(const Json& json, bool& flag, Range) {
    flag = json.is_string() ? !isEmptyText(json) : numberOf(json) != 0;
    return true;
}

// NAN fails both comparisons, so input that is no number is refused here whatever the range.
bool read(const Json& json, double& number, Range range) {
    number = numberOf(json);
    return number >= range.min && number <= range.max;
}

// The range is tested before the cast, because casting a double that an int cannot hold is
// undefined; a range passed here must therefore fit an int. The fraction is dropped: 2.9 becomes
// 2.
bool read(const Json& json, int& number, Range range) {
    double real = 0;
    if (!read(json, real, range))
        return false;
    number = static_cast<int>(real);
    return true;
}

bool read(const Json& json, std::string& text, Range) {
    constexpr std::size_t MAX_LENGTH = 200;
    if (json.is_structured())
        return false;
    // A number or a boolean is taken as its JSON text, so 12 becomes "12".
    text = json.is_string() ? json.get<std::string>() : json.is_null() ? "" : json.dump();
    return text.size() <= MAX_LENGTH;
}

bool read(const Json& json, Sex& sex, Range) {
    return readLetter(json, sex, {Sex::NONE, Sex::MALE, Sex::FEMALE});
}

bool read(const Json& json, EducationType& branch, Range) {
    using enum EducationType;
    return readLetter(json, branch, {BASIC, LAW, ECONOMY, IT, MEDICAL});
}

bool read(const Json& json, CompanyType& branch, Range) {
    using enum CompanyType;
    return readLetter(json, branch, {BASIC, SOLO, TEAM, SOLO_ADVANCED, NEUTRAL, TEAM_ADVANCED});
}

bool read(const Json& json, ManagerSkill& skill, Range) {
    // Takes the ends of `ALL` as the bounds, so that list has to stay in the order of its values.
    return readEnum(json, skill, ManagerSkills::ALL.front(), ManagerSkills::ALL.back());
}

bool read(const Json& json, ChallengeState& state, Range) {
    return readEnum(json, state, ChallengeState::OPEN, ChallengeState::CLAIMED);
}

bool read(const Json& json, ChallengeStates& states, Range) {
    // Naming the entry type selects the list template; a plain call would come back to this
    // overload without end. The sizes are compared afterwards, so a tier too few or an entry too
    // many is refused.
    return read<std::vector<ChallengeState>>(json, states) &&
           std::ranges::equal(states, Challenge::TIER_SIZES, {}, std::ranges::size);
}

bool read(const Json& json, Loan& loan, Range) {
    return readMember(json, "id", loan.id, {0, Bank::LOANS_TYPE_NUM - 1}) &&
           readMember(json, "value", loan.value, MONEY) && readMember(json, "loss", loan.loss, MONEY);
}

// An idle worker has a `readyTime` of 0 and may lack the two current members. With a `readyTime`
// of 5000 and no `currentTime`, the last condition fails.
bool read(const Json& json, Worker& worker, Range) {
    return readMember(json, "name", worker.name) && readMember(json, "loss", worker.loss, MONEY) &&
           readMember(json, "income", worker.income, MONEY) &&
           readMember(json, "time", worker.time, JOB_MINUTES) &&
           readMember(json, "readyTime", worker.readyTime, GAME_TIME) &&
           readMember(json, "currentIncome", worker.currentIncome, MONEY) &&
           readMember(json, "currentTime", worker.currentTime, JOB_SECONDS) &&
           (worker.readyTime == 0 || worker.currentTime > 0);
}

// Each skill needs its param, hence the equal lengths. The skills take the default range, which
// their overload ignores.
bool read(const Json& json, Manager& manager, Range) {
    return readMember(json, "name", manager.name) && readMember(json, "loss", manager.loss, MONEY) &&
           readMember(json, "skills", manager.skills) &&
           readMember(json, "params", manager.params, SKILL_PARAM) &&
           manager.skills.size() == manager.params.size() &&
           manager.skills.size() <= ManagerSkills::ALL.size();
}

// JSON has no notation for NaN or infinity, so `NEVER_SET` is stored as null.
Json write(double number) {
    return std::isfinite(number) ? Json(number) : Json();
}

// Null comes back as `NONE`, the first value in the list of the matching `read`.
Json write(Sex sex) {
    return sex == Sex::NONE ? Json() : Json(letterOf(sex));
}

Json write(const Loan& loan) {
    return {{"id", loan.id}, {"value", loan.value}, {"loss", loan.loss}};
}

Json write(const Worker& worker) {
    Json entry{{"name", worker.name},
               {"loss", worker.loss},
               {"income", worker.income},
               {"time", worker.time},
               {"readyTime", worker.readyTime}};
    // Left out for an idle worker; `read` then takes both as 0.
    if (worker.readyTime != 0) {
        entry["currentIncome"] = worker.currentIncome;
        entry["currentTime"] = worker.currentTime;
    }
    return entry;
}

Json write(const Manager& manager) {
    return {{"name", manager.name},
            {"loss", manager.loss},
            {"skills", manager.skills},
            {"params", manager.params}};
}

} // namespace brisfolk::stored
