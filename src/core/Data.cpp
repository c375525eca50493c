/*
 * Moves the player's fields between memory and the JSON record, led by one table that gives each
 * field its stored name, its member and its range. Loading, capturing and looking up a name all go
 * through that table, so a field without a row is not saved. Cash and energy are not plain values:
 * each holds an amount and the time of its last reading, and grows when it is read. Their rows
 * therefore name the getters, and `assign` sends them to the setters.
 */
#include "core/Data.h"

#include "core/DataJson.h"
#include "core/managers/Shop.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/System.h"

#include <algorithm>

namespace brisfolk {

namespace {

using stored::GAME_TIME;
using stored::MONEY;
using stored::Range;

// Limited only by what an int can hold, negative values included.
constexpr Range WHOLE{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range POINTS{0, 1e9};
constexpr Range COUNT{0, 1e6};
constexpr Range SLOTS{0, 10'000};
constexpr Range SHARES{0, 1e15};
/// Levels without a top, each of which doubles a price.
constexpr Range DOUBLINGS{0, 250};
// The tops come from the shop, so a change of its levels also changes which records are accepted.
constexpr Range CLOTHING{0, Shop::CLOTHES_MAX_LEVEL};
constexpr Range LUXURY{0, Shop::LUXURY_MAX_LEVEL};

// The name is the key in stored records, odd spellings included; after a renaming, older records
// would no longer fill the field. A row without a range gets the default one.
struct FieldRow {
    std::string_view name;
    Data::Field field;
    Range range = {};
};

// What depends on a second field or on a content table is checked in DataCheck.cpp.
constexpr FieldRow FIELDS[] = {
    {"cash", &Data::cash, MONEY},
    {"energy", &Data::energy, WHOLE},
    {"cashIdleIncome", &Data::cashIdleIncome},
    {"expances", &Data::expances, MONEY},
    {"progress", &Data::progress, COUNT},
    {"generation", &Data::generation, COUNT},
    {"discover", &Data::discover},
    {"xp", &Data::xp, POINTS},
    {"xpPenalty", &Data::xpPenalty, POINTS},
    {"currentPenalty", &Data::currentPenalty, POINTS},
    {"eduLevel", &Data::eduLevel, COUNT},
    {"eduActive", &Data::eduActive},
    {"eduReadyTime", &Data::eduReadyTime, GAME_TIME},
    {"companyLevel", &Data::companyLevel, COUNT},
    {"researchActive", &Data::researchActive},
    {"researchFinished", &Data::researchFinished},
    {"researchReadyTime", &Data::researchReadyTime, GAME_TIME},
    {"workerSlot", &Data::workerSlot, SLOTS},
    {"managerSlot", &Data::managerSlot, SLOTS},
    {"salary", &Data::salary, MONEY},
    {"salaryExtra", &Data::salaryExtra, MONEY},
    {"salaryMultiplier", &Data::salaryMultiplier, COUNT},
    {"position", &Data::position},
    {"stockLevel", &Data::stockLevel, {0, 8}},
    {"offlineIncome", &Data::offlineIncome, MONEY},
    {"accountCapacityLevel", &Data::accountCapacityLevel, DOUBLINGS},
    {"accountEffectivnessLevel", &Data::accountEffectivnessLevel, WHOLE},
    {"lotteries", &Data::lotteries, WHOLE},
    {"refills", &Data::refills, WHOLE},
    {"credits", &Data::credits, WHOLE},
    {"sex", &Data::sex},
    {"skin", &Data::skin, {0, 100}},
    {"face", &Data::face},
    {"itemTop", &Data::itemTop, CLOTHING},
    {"itemMid", &Data::itemMid, CLOTHING},
    {"itemBot", &Data::itemBot, CLOTHING},
    {"tops", &Data::tops, CLOTHING},
    {"mids", &Data::mids, CLOTHING},
    {"bots", &Data::bots, CLOTHING},
    {"vehicle", &Data::vehicle, LUXURY},
    {"residence", &Data::residence, LUXURY},
    {"leisure", &Data::leisure, LUXURY},
    {"eduType", &Data::eduType},
    {"companyType", &Data::companyType},
    {"securities", &Data::securities, SHARES},
    {"secBuyPrice", &Data::secBuyPrice, SHARES},
    {"secBuyAmount", &Data::secBuyAmount, SHARES},
    {"investments", &Data::investments, DOUBLINGS},
    {"challenges", &Data::challenges},
    {"bonds", &Data::bonds, MONEY},
    {"loans", &Data::loans},
    {"workers", &Data::workers},
    {"managers", &Data::managers},
};

/// More than any maximum that a new life has, so that it reads as full.
constexpr double FIRST_ENERGY = 600;

// The plain type that reading a field gives, for a data member as well as for the getters of cash
// and energy.
template <class Member>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Member, Data&>>;

// Cash and energy are read through their getters, so what is stored includes the growth up to now.
Json storedValue(const Data& data, Data::Field field) {
    return std::visit([&](auto member) { return stored::write(std::invoke(member, data)); }, field);
}

// Reads into a local value first, so an unsound member leaves the field as it was.
bool loadField(Data& data, const FieldRow& row, const Json& json) {
    const auto load = [&]<class Member>(Member) {
        ValueOf<Member> value{};
        const bool sound = stored::read(json, value, row.range);
        if (sound)
            data.assign(row.field, std::move(value));
        return sound;
    };
    return std::visit(load, row.field);
}

} // namespace

// With a value of 100 last read at 2000 ms, a reading at 5000 ms and 4 per second gives 112. The
// time moves on with each reading, so no span counts twice. The whole span is paid at the rate
// given now, so the value must be read before a rate changes.
double Data::Reading::accrue(double perSecond) {
    const double now = runTimer();
    value += (now - std::exchange(time, now)) / 1000 * perSecond;
    return value;
}

Data::Data(const AccrualRates& rates)
    : rates(rates), _cash{0, runTimer()}, _energy{FIRST_ENERGY, runTimer()} {}

double Data::cash() const {
    return _cash.accrue(rates.getPassiveIncome());
}

// The cap is applied at each reading and stored, so time spent at full energy is not saved up. A
// first value of 600 under a maximum of 100 reads as 100.
double Data::energy() const {
    _energy.value = std::min<double>(_energy.accrue(rates.getRegenerationPerSecond()), rates.getMaxEnergy());
    return _energy.value;
}

// The time restarts with the value, or the growth since the last reading would be added to the new
// amount.
void Data::setCash(double value) {
    _cash = {value, runTimer()};
}

void Data::setEnergy(double value) {
    _energy = {value, runTimer()};
}

// Drops the time since the last readings without crediting it; the amounts stay as they are.
void Data::restartRunTime() {
    _cash.time = _energy.time = runTimer();
}

// An absent member keeps its present value and is no failure. After an unsound one the result is
// false, but the sound members are loaded all the same.
bool Data::load(const Json& record) {
    bool sound = true;
    for (const FieldRow& row : FIELDS)
        if (const auto member = record.find(row.name); member != record.end())
            sound = loadField(*this, row, *member) && sound;
    xp = roundHalfUp(xp);
    return sound;
}

// Looks at the raw record, so it can be asked before anything is loaded. An unreadable value
// counts as no avatar.
bool Data::holdsAvatar(const Json& record) {
    const auto member = record.find(nameOf(&Data::sex));
    Sex found = Sex::NONE;
    return member != record.end() && stored::read(*member, found) && found != Sex::NONE;
}

Json Data::capture() const {
    Json record;
    for (const FieldRow& row : FIELDS)
        record[row.name] = storedValue(*this, row.field);
    return record;
}

Json Data::capture(std::span<const Field> fields) const {
    // Made an object at once, so that an empty list of fields gives an empty object and not null.
    Json record = Json::object();
    for (const Field& field : fields)
        record[nameOf(field)] = storedValue(*this, field);
    return record;
}

// The field must have a row: the assertion is gone in builds with `NDEBUG`, and the line after it
// relies on a match.
std::string_view Data::nameOf(Field field) {
    const auto row = std::ranges::find(FIELDS, field, &FieldRow::field);
    assert(row != std::end(FIELDS) && "the field has no line in the table");
    return row->name;
}

// The array must follow the order of the enum's values, here and in the two functions below. A
// value beyond the array makes `at` throw.
int Data::*Data::luxuryField(LuxuryKind kind) {
    return std::array{&Data::vehicle, &Data::residence, &Data::leisure}.at(static_cast<int>(kind));
}

int Data::*Data::ownedField(ClothingSlot slot) {
    return std::array{&Data::tops, &Data::mids, &Data::bots}.at(static_cast<int>(slot));
}

int Data::*Data::wornField(ClothingSlot slot) {
    return std::array{&Data::itemTop, &Data::itemMid, &Data::itemBot}.at(static_cast<int>(slot));
}

// The value must hold exactly the field's own type, or `std::get` throws; an int is not converted
// for a double field.
void Data::assign(Field field, Value value) {
    const auto write = [&]<class Member>(Member member) {
        auto& typed = std::get<ValueOf<Member>>(value);
        // These two rows name member functions, which can't be assigned to.
        if constexpr (std::is_same_v<Member, Accruing>)
            member == &Data::cash ? setCash(typed) : setEnergy(typed);
        else
            this->*member = std::move(typed);
    };
    std::visit(write, field);
}

Data::Value Data::valueOf(Field field) const {
    return std::visit([&](auto member) -> Value { return std::invoke(member, *this); }, field);
}

} // namespace brisfolk
