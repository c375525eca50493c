#pragma once

#include "core/Data.h"
#include "core/DataChange.h"
#include "platform/runtime/Timer.h"

#include <functional>

namespace brisfolk {

/// A level with the experience at its two ends.
struct LevelData {
    double minXP;
    double maxXP;
    int level;
};

/// The player of one life, and the one road by which the record changes: `setAndChange` writes the fields,
/// saves them and then announces each. It also runs the economy tick and settles the time spent offline.
///
/// The formulas, in PlayerFormulas.cpp, keep no state: each reads the record at that moment. Amounts are
/// dollars, and rates are per second.
class Player : public Scope, public EventDispatcher, public AccrualRates {
public:
    /// Raises the events of one change. It may run later and more than once; after this life it does nothing.
    using DispatchStep = std::function<void()>;

    /// Ends every beat of the economy tick.
    static constexpr EventType<> TICK{"tick"};
    static constexpr int INITIAL_XP = 320;

    Player();

    Data& data() { return _data; }
    const Data& data() const { return _data; }
    /// Takes the level of a record that has just been loaded as announced.
    void dataLoaded();

    /// Assigns, then adds, saves, and raises `changed(field)` for each. A value that the field already has is
    /// no change, but a list and an addition always are. Cash taken away is booked as spent, unless the same
    /// change sets the shares or the loans.
    DispatchStep setAndChange(std::vector<Assignment> newValues,
                              const std::vector<Addition>& changedValues = {}, bool dispatchChanges = true);
    /// Saves the fields touched since the last save, or all of them.
    void save(bool all = false);

    void startTimer();
    void stopTimer();
    bool isTimerActive() const { return timer.running(); }

    /// One press of the work button, worth `multiplier` taps.
    void work(int multiplier = 1);
    void setNewJob(std::string position, double salary, int xpPenalty);
    /// Saves the penalty at once, and leaves its announcement to the caller.
    DispatchStep failNewJobAttemp();
    void setOfflineIncome(double secondsPassed);
    void setOfflineRegeneration(double secondsPassed);
    void buySecurities(int id, double amount, double price);
    void sellSecurities(int id, double amount, double price);

    static LevelData getLevelData(double xp);
    static int getLevel(double xp) { return getLevelData(xp).level; }
    LevelData getLevelData() const { return getLevelData(_data.xp); }
    int getLevel() const { return getLevel(_data.xp); }
    int getTotalPrestige() const;

    double getLifeCostLoss() const;
    double getPrestigeLoss() const;
    double getTotalLifeCostLoss() const;
    double getInvestmentsIncome() const;
    double getLoanLoss() const;
    double getEmplyeesLoss() const;
    /// Without the workers' income, which is paid when a job is claimed.
    double getPassiveIncome() const override;

    double getWorkersIncomeMultiplier() const;
    double getWorkersLossMultiplier() const;
    int getWorkersWorkMultiplication() const;
    int getExtraSlots() const;
    int getTotalSlots() const;
    double getCompanyGrossIncome() const;
    double getCompanyNetIncome() const;

    int getMaxEnergy() const override;
    double getRegenerationPerSecond() const override;
    double getTimeToFullyRegenerate() const;
    int getClickMultiplier() const;
    double getIncomePerClick() const;
    /// With the bonus for energy: twice the income at full energy.
    double getTotalIncomePerClick() const;

    /// What the extra-cash purchase grants; with `extend`, at least enough to clear a debt.
    double getTimejumpValue(bool extend = true) const;
    /// Negative. The player is bankrupt when the assets are below it.
    double getMaxDebt() const;
    double getAssetsValue() const;
    double getSecuritiesValue() const;
    double getSecuritiesPurchaseCost() const;
    /// The best gain, in percent, among the shares held; never below 0.
    double getHighestStockIncome() const;
    double getOfflineAccountFreeSpace() const;

    EducationStage getEducationStage() const;
    CompanyStage getCompanyStage() const;
    int getLuxuryLevel(LuxuryKind type) const { return _data.*Data::luxuryField(type); }
    int getItemLevel(ClothingSlot type) const { return _data.*Data::ownedField(type); }
    int getCurrentItem(ClothingSlot type) const { return _data.*Data::wornField(type); }

    bool hasInvestments() const;
    bool hasSecurities() const;
    bool hasChallengeToClaim() const;
    bool isBeginner() const;

private:
    void dispose() override;
    void onSynchronize(const Json& record);

    void touch(Data::Field field);
    void addTo(Data::Field field, double amount);
    void announce(const std::vector<Data::Field>& fields);

    void onTick();
    void announceAccrual();
    void finishWaits();
    void noteCash();

    int sumOfSkill(ManagerSkill skill) const;
    double getWorkersIncome() const;

    Data _data{*this};
    Timer timer{*this};
    /// The level, the cash and the energy as last announced.
    int level = 1;
    double prevCash = Data::NEVER_SET;
    double prevEnergy = Data::NEVER_SET;
    std::vector<Data::Field> updatedProps;
};

} // namespace brisfolk
