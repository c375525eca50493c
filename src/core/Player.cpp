/*
 * Turns jobs, taps, share deals, time away and timer beats into field changes, and hands them to
 * setAndChange as new values and additions. That method writes the record, notes each written
 * field in updatedProps, has save send the noted fields, and then lets announce raise the events.
 * The timer beat covers what no call caused: it compares cash and energy with the values last
 * announced, and ends waits whose time has come.
 */
#include "core/Player.h"

#include "api/Quibro.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "platform/runtime/Arithmetic.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace brisfolk {

namespace {

constexpr double TICK_INTERVAL = 1000;
constexpr int FAILED_APPLICATION_PENALTY_PER_LEVEL = 80;

Data::Field fieldOf(const Addition& addition) {
    return std::visit([](auto member) { return Data::Field(member); }, addition.field);
}

bool isList(const Data::Value& value) {
    return std::visit(
        []<class T>(const T&) { return std::ranges::range<T> && !std::is_same_v<T, std::string>; }, value);
}

bool contains(const std::vector<Data::Field>& fields, Data::Field field) {
    return std::ranges::find(fields, field) != fields.end();
}

} // namespace

Player::Player() {
    addListener(Quibro::events(), QuibroEvent::SYNCHRONIZE, &Player::onSynchronize);
}

void Player::dispose() {
    _data.removeEventListeners();
    removeEventListeners();
}

void Player::onSynchronize(const Json& record) {
    _data.load(record);
}

// Without this, level would still be 1, and the first gain of experience would raise LEVEL for a
// level reached long before.
void Player::dataLoaded() {
    level = getLevel();
}

Player::DispatchStep Player::setAndChange(std::vector<Assignment> newValues,
                                          const std::vector<Addition>& changedValues, bool dispatchChanges) {
    std::vector<Data::Field> changedFields;
    for (Assignment& assignment : newValues) {
        if (isList(assignment.value) || _data.valueOf(assignment.field) != assignment.value) {
            _data.assign(assignment.field, std::move(assignment.value));
            touch(assignment.field);
            changedFields.push_back(assignment.field);
        }
    }

    // Money that goes into shares or pays a loan back is not spent.
    const bool booksSpending =
        !contains(changedFields, &Data::securities) && !contains(changedFields, &Data::loans);
    for (const Addition& addition : changedValues) {
        const Data::Field field = fieldOf(addition);
        addTo(field, addition.amount);
        // The spending booked below is saved but not listed here, so expances gets no event of its
        // own.
        changedFields.push_back(field);
        if (booksSpending && field == Data::Field(&Data::cash) && addition.amount < 0)
            addTo(&Data::expances, -addition.amount);
    }

    save();
    DispatchStep step = guard([this, fields = std::move(changedFields)] { announce(fields); });
    if (dispatchChanges)
        step();
    return step;
}

void Player::save(bool all) {
    // Every save stamps the record with the time, so while the economy runs it takes along what has accrued
    // by then: an absence is settled from that time, and a kill would lose the accrual before it. While the
    // game is paused the stamp is held, and the accrual is settled on return instead.
    if (isTimerActive()) {
        touch(&Data::cash);
        touch(&Data::energy);
    }
    // A handler of an ended life may still be running, and the stored record is the next life's by now.
    if (!ended())
        Quibro::save(all ? _data.capture() : _data.capture(updatedProps));
    updatedProps.clear();
}

void Player::touch(Data::Field field) {
    if (!contains(updatedProps, field))
        updatedProps.push_back(field);
}

// Whole-number fields are added as double and brought back by toInt32, so the field keeps its
// type. A field that holds neither int nor double makes std::get throw.
void Player::addTo(Data::Field field, double amount) {
    const Data::Value value = _data.valueOf(field);
    if (const int* whole = std::get_if<int>(&value))
        _data.assign(field, toInt32(*whole + amount));
    else
        _data.assign(field, std::get<double>(value) + amount);
    touch(field);
}

void Player::announce(const std::vector<Data::Field>& fields) {
    for (const Data::Field& field : fields)
        _data.dispatchEvent(changed(field));
    // Compared when the step runs, not when the change was made. The new level is noted before the
    // event, so a change made by a LEVEL handler does not raise it twice; a jump over several
    // levels raises it once.
    if (contains(fields, &Data::xp) && getLevel() != level) {
        level = getLevel();
        _data.dispatchEvent(Data::LEVEL);
    }
}

void Player::startTimer() {
    if (isTimerActive())
        return;
    // Cash announced by setAndChange is noted as well, so the next beat does not announce the same
    // amount again.
    addListener(_data, changed(&Data::cash), &Player::noteCash);
    timer.repeat(TICK_INTERVAL, [this] { onTick(); });
}

void Player::stopTimer() {
    timer.stop();
    removeListener(_data, changed(&Data::cash), &Player::noteCash);
}

void Player::onTick() {
    _data.cashIdleIncome = true;
    announceAccrual();
    if (_data.xpPenalty != 0)
        setAndChange({}, {add(&Data::xpPenalty, -1)});
    finishWaits();
    _data.cashIdleIncome = false;
    dispatchEvent(TICK);
}

void Player::announceAccrual() {
    if (_data.cash() != prevCash) {
        noteCash();
        _data.dispatchEvent(changed(&Data::cash));
    }
    // Only a new whole number counts: 41.2 to 41.9 stays silent, 42.0 is announced.
    if (std::floor(_data.energy()) != std::floor(prevEnergy)) {
        prevEnergy = _data.energy();
        _data.dispatchEvent(changed(&Data::energy));
    }
}

void Player::finishWaits() {
    if (_data.eduActive && _data.eduReadyTime <= game().clock().getCurrentTime())
        setAndChange({set(&Data::eduActive, false)});
    // researchActive stays set here, so this repeats on later beats, but an equal value raises no
    // event.
    if (_data.researchActive && _data.researchReadyTime <= game().clock().getCurrentTime())
        setAndChange({set(&Data::researchFinished, true)});
}

void Player::noteCash() {
    prevCash = _data.cash();
}

// Pay is worked out once, at the energy before the taps, and multiplied. Three taps cost 3 energy
// and give 3 experience; a penalty of 2 falls by 2, not 3, so it ends at 0.
void Player::work(int multiplier) {
    if (_data.salary == 0)
        return;
    std::vector additions{add(&Data::cash, getTotalIncomePerClick() * multiplier),
                          add(&Data::energy, -multiplier), add(&Data::xp, multiplier)};
    if (_data.xpPenalty != 0)
        additions.push_back(add(&Data::xpPenalty, -std::min(multiplier, _data.xpPenalty)));
    setAndChange({}, additions);
}

void Player::setNewJob(std::string position, double salary, int xpPenalty) {
    setAndChange({set(&Data::position, std::move(position)), set(&Data::salary, salary),
                  set(&Data::xpPenalty, xpPenalty), set(&Data::currentPenalty, xpPenalty)});
}

// The loss never costs a level. At 400 experience, level 2 starts at 320 and the penalty is 160,
// but only 400 - 320 - 1 = 79 is taken, leaving 321. The spare point matters because, from level 3
// on, the lower bound itself still counts as the level below.
Player::DispatchStep Player::failNewJobAttemp() {
    const LevelData current = getLevelData();
    const int penalty = FAILED_APPLICATION_PENALTY_PER_LEVEL * current.level;
    const int loss = std::min(toInt32(std::max(0.0, _data.xp - current.minXP - 1)), penalty);
    return setAndChange({set(&Data::xpPenalty, penalty), set(&Data::currentPenalty, penalty)},
                        {add(&Data::xp, -loss)}, false);
}

// A loss comes off cash at once, while a gain goes to offlineIncome as far as there is room: 0.5 a
// second for 3600 seconds is 1800, cut to 1000 if only 1000 is free. A negative time counts as 0.
void Player::setOfflineIncome(double secondsPassed) {
    const double income = getPassiveIncome() * std::max(secondsPassed, 0.0);
    if (income < 0)
        setAndChange({}, {add(&Data::cash, income)});
    else if (const double amount = std::min(income, getOfflineAccountFreeSpace()); amount > 0)
        setAndChange({}, {add(&Data::offlineIncome, amount)});
}

void Player::setOfflineRegeneration(double secondsPassed) {
    const double energy = _data.energy() + getRegenerationPerSecond() * std::max(secondsPassed, 0.0);
    setAndChange({set(&Data::energy, toInt32(std::min<double>(energy, getMaxEnergy())))});
}

// The average is weighted by the counted shares: 10 at 5 plus 30 at 9 gives 320 / 40 = 8. It must
// be worked out before counted grows. Setting securities in the same change keeps the price out of
// the spending.
void Player::buySecurities(int id, double amount, double price) {
    Data::PerStock held = _data.securities;
    Data::PerStock average = _data.secBuyPrice;
    Data::PerStock counted = _data.secBuyAmount;
    held.at(id) += amount;
    average[id] = roundToCents((counted[id] * average[id] + amount * price) / (counted[id] + amount));
    counted[id] += amount;
    setAndChange(
        {set(&Data::securities, held), set(&Data::secBuyPrice, average), set(&Data::secBuyAmount, counted)},
        {add(&Data::cash, -amount * price)});
}

// The average price stays, so the shares that are left keep their cost per share.
void Player::sellSecurities(int id, double amount, double price) {
    Data::PerStock held = _data.securities;
    Data::PerStock counted = _data.secBuyAmount;
    held.at(id) -= amount;
    counted[id] -= amount;
    setAndChange({set(&Data::securities, held), set(&Data::secBuyAmount, counted)},
                 {add(&Data::cash, amount * price)});
}

} // namespace brisfolk
