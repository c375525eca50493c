#pragma once

#include "BuildSettings.h"
#include "core/data/Challenge.h"
#include "core/data/CompanyType.h"
#include "core/data/EducationType.h"
#include "core/data/Goods.h"
#include "core/data/Loan.h"
#include "core/data/Sex.h"
#include "core/data/Staff.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/storage/Storage.h"

#include <array>
#include <limits>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace brisfolk {

/// How fast cash and energy move by themselves, at this moment.
class AccrualRates {
public:
    virtual ~AccrualRates() = default;

    /// Dollars a second; may be negative.
    virtual double getPassiveIncome() const = 0;
    virtual double getRegenerationPerSecond() const = 0;
    virtual int getMaxEnergy() const = 0;
};

/// The saved record of one life. Anybody reads it; it is changed through `Player::setAndChange`, which saves
/// it and raises `changed(field)` here. A new field needs its line in the table of Data.cpp, and no more.
///
/// Cash and energy accrue when they are read, at the rates of that moment, so no timer keeps them current.
class Data : public EventDispatcher {
public:
    using PerStock = std::array<double, 12>;
    using Investments = std::array<int, 8>;

    /// `&Data::cash` or `&Data::energy`.
    using Accruing = double (Data::*)() const;
    /// Any field that can be added to.
    using NumberField = std::variant<Accruing, int Data::*, double Data::*>;

    template <class... Types>
    struct FieldTypes {
        using Field = std::variant<Accruing, Types Data::*...>;
        using Value = std::variant<Types...>;
    };
    using Types = FieldTypes<bool, int, double, std::string, Sex, EducationType, CompanyType, PerStock,
                             Investments, ChallengeStates, std::vector<double>, std::vector<Loan>,
                             std::vector<Worker>, std::vector<Manager>>;
    /// Any field, written `&Data::salary`, and a value of any field.
    using Field = Types::Field;
    using Value = Types::Value;

    /// Follows the events of a change that took the experience to another level.
    static constexpr EventType<> LEVEL{"level"};
    static constexpr std::string_view DRAWN_FACE = "default";
    static constexpr double NEVER_SET = std::numeric_limits<double>::quiet_NaN();

    explicit Data(const AccrualRates& rates);

    /// Dollars; may be negative.
    double cash() const;
    /// Never above the maximum; may hold a fraction.
    double energy() const;
    void setCash(double value);
    void setEnergy(double value);
    /// The time since the last read accrues nothing.
    void restartRunTime();

    /// Takes over the members that are fields; the other fields keep their values. A member that its field
    /// cannot hold is passed over and makes the answer false.
    bool load(const Json& record);
    /// A stored record without an avatar is no life yet.
    static bool holdsAvatar(const Json& record);
    /// Every field, or the given ones, by name.
    Json capture() const;
    Json capture(std::span<const Field> fields) const;

    /// Its name in the stored record, and that of its event.
    static std::string_view nameOf(Field field);

    /// The fields of the goods: the luxury owned, the clothing owned and the clothing worn.
    static int Data::*luxuryField(LuxuryKind kind);
    static int Data::*ownedField(ClothingSlot slot);
    static int Data::*wornField(ClothingSlot slot);

    /// True only during the economy tick, so that listeners can tell the accrual from a real change.
    bool cashIdleIncome = false;
    /// Dollars spent during this life.
    double expances = 0;
    /// The tutorial step.
    int progress = 0;
    /// The number of this life, from 0.
    int generation = 0;

    double xp = 0;
    /// What is left of the penalty for a new job or a failed application, and what it started at.
    int xpPenalty = 0;
    int currentPenalty = 1;

    EducationType eduType = EducationType::BASIC;
    /// The latest course begun in the branch, from 1; it is finished unless `eduActive`.
    int eduLevel = 0;
    bool eduActive = false;
    double eduReadyTime = NEVER_SET;

    CompanyType companyType = CompanyType::BASIC;
    /// Researches claimed in the branch.
    int companyLevel = 0;
    /// A research runs or, once finished, waits to be claimed.
    bool researchActive = false;
    bool researchFinished = false;
    double researchReadyTime = NEVER_SET;

    int workerSlot = 0;
    int managerSlot = 0;
    std::vector<Worker> workers;
    std::vector<Manager> managers;

    /// Dollars a tap; 0 without a job.
    double salary = 0;
    double salaryExtra = 0;
    /// The factor on a tap's income, less one.
    double salaryMultiplier = 0;
    /// The id of the job; empty for none.
    std::string position;

    /// Unlocks bought at the stock exchange.
    int stockLevel = 0;
    /// Shares held, their average buy price, and the shares counted in that average.
    PerStock securities{};
    PerStock secBuyPrice{};
    PerStock secBuyAmount{};

    /// Dollars waiting in the bank's offline account.
    double offlineIncome = 0;
    int accountCapacityLevel = 0;
    Investments investments{};
    std::vector<Loan> loans;

    /// Free lottery tickets, energy refills and gems.
    int lotteries = 1;
    int refills = 3;
    int credits = BuildSettings::STARTING_GEMS;
    ChallengeStates challenges = Challenge::allOpen();

    Sex sex = Sex::NONE;
    int skin = 0;
    /// `DRAWN_FACE`, or the key of a photo in the store of lives.
    std::string face{DRAWN_FACE};
    /// The levels of the clothing worn, of the best clothing owned, and of the luxuries.
    int itemTop = 0;
    int itemMid = 0;
    int itemBot = 0;
    int tops = 0;
    int mids = 0;
    int bots = 0;
    int vehicle = 0;
    int residence = 0;
    int leisure = 0;

    /// Part of the saved format, though no rule reads them.
    std::string discover;
    int accountEffectivnessLevel = 5;
    std::vector<double> bonds;

    /// Writes a field of any type, without saving or announcing it.
    void assign(Field field, Value value);
    Value valueOf(Field field) const;

private:
    /// An amount as it stood at a moment of the run timer.
    struct Reading {
        double value;
        double time;

        double accrue(double perSecond);
    };

    const AccrualRates& rates;
    mutable Reading _cash;
    mutable Reading _energy;
};

/// The event that a change of the field raises on the record.
inline EventType<> changed(Data::Field field) {
    return {Data::nameOf(field)};
}

} // namespace brisfolk
