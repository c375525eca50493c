#include "core/managers/Notifications.h"

#include "api/Quibro.h"
#include "api/proxy/NotificationsProxy.h"
#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>

namespace brisfolk {
namespace {

struct Kind {
    int id;
    /// Null for a kind that cannot be switched off.
    const Setting<bool>* setting;
    const std::string* title;
    const std::string* message;
};

constexpr Kind OFFLINE_ACCOUNT_FULL{1, &LocalSettings::OFFLINE_INCOME_NOTIFICATION,
                                    &Texts::SN_BANK_IS_FULL_TITLE, &Texts::SN_BANK_IS_FULL_DESC};
constexpr Kind EDUCATION_FINISHED{3, &LocalSettings::EDUCATION_RESEARCH_NOTIFICATION,
                                  &Texts::SN_EDUCATION_FINISHED_TITLE, &Texts::SN_EDUCATION_FINISHED_DESC};
constexpr Kind RESEARCH_FINISHED{4, &LocalSettings::EDUCATION_RESEARCH_NOTIFICATION,
                                 &Texts::SN_RESEARCH_FINISHED_TITLE, &Texts::SN_RESEARCH_FINISHED_DESC};
constexpr Kind WORKER_FINISHED_WORK{5, &LocalSettings::WORKER_FINISHED_NOTIFICATION,
                                    &Texts::SN_WORKER_READY_TITLE, &Texts::SN_WORKER_READY_DESC};
constexpr Kind NEW_WORKERS_AVAILABLE{6, &LocalSettings::NEW_WORKERS_NOTIFICATION,
                                     &Texts::SN_NEW_CANDIDATES_TITLE, &Texts::SN_NEW_CANDIDATES_DESC};
constexpr Kind FREE_LOTTERY{7, nullptr, &Texts::SN_FREE_LOTTERY_TITLE, &Texts::SN_FREE_LOTTERY_DESC};
constexpr Kind FULL_ENERGY{8, &LocalSettings::FULL_ENERGY_NOTIFICATION, &Texts::SN_FULL_ENERGY_TITLE,
                           &Texts::SN_FULLENERGY_DESC};
constexpr Kind BANKRUPT{9, nullptr, &Texts::SN_BANKRUPT_TITLE, &Texts::SN_BANKRUPT_DESC};

// In seconds.
constexpr double FREE_LOTTERY_DELAY = 259'200;
constexpr double LONGEST_WORKER_DELAY = 100'000;
constexpr double BANKRUPTCY_WARNING = 240;
constexpr double BANKRUPTCY_TOO_NEAR = 300;

/// Holds a step back until the changes that ask for it have paused. The tick changes cash and energy until
/// the game closes, and a closed game has no timers, so then the step runs at once.
class Debounce : public Scope {
public:
    static constexpr double PAUSE = 1500;

    Debounce() {
        addListener(application(), Application::EXITING, [this] {
            if (timer.running())
                step();
        });
    }

    void restart(Timer::Callback next) {
        step = std::move(next);
        timer.once(PAUSE, step);
    }

private:
    Timer::Callback step;
    Timer timer;
};

/// They belong to the process: one that is pending at a restart runs on the next life.
struct Debounces {
    Debounce bankrTimeout;
    Debounce renTimeout;
};

void schedule(const Kind& kind, double seconds) {
    NotificationsProxy* proxy = Quibro::notifications();
    if (!proxy || (kind.setting && !LocalSettings::isOn(*kind.setting)))
        return;
    // A tiny income takes longer to fill an account than 32 bits can count, and must not wrap round to
    // "soon".
    const int delay = toInt32(std::min<double>(seconds, std::numeric_limits<int>::max()));
    proxy->registerNotification(kind.id, {*kind.title, *kind.message}, delay);
}

void cancel(const Kind& kind) {
    if (NotificationsProxy* proxy = Quibro::notifications())
        proxy->cancel(kind.id);
}

double secondsUntil(double gameTime) {
    return gameTime - game().clock().getCurrentTime();
}

void writeDefaults() {
    if (LocalSettings::isOn(LocalSettings::NOTIFICATIONS_SET))
        return;
    LocalSettings::setproperty(LocalSettings::NOTIFICATIONS_SET, true);
    for (const Kind& kind : {OFFLINE_ACCOUNT_FULL, EDUCATION_FINISHED, WORKER_FINISHED_WORK, FULL_ENERGY})
        LocalSettings::setproperty(*kind.setting, true);
    LocalSettings::setproperty(*NEW_WORKERS_AVAILABLE.setting, false);
}

void planOfflineAccount() {
    const double freeSpace = player().getOfflineAccountFreeSpace();
    const double income = player().getPassiveIncome();
    if (freeSpace > 10 && player().hasInvestments() && income > 0)
        schedule(OFFLINE_ACCOUNT_FULL, freeSpace / income);
}

void planCourseOrResearch() {
    const Data& data = player().data();
    if (const double left = secondsUntil(data.eduReadyTime); data.eduActive && left > 0)
        schedule(EDUCATION_FINISHED, left);
    else if (const double researchLeft = secondsUntil(data.researchReadyTime);
             data.researchActive && researchLeft > 0)
        schedule(RESEARCH_FINISHED, researchLeft);
}

void planWorker() {
    std::optional<double> soonest;
    for (const Worker& worker : player().data().workers)
        if (const double left = secondsUntil(worker.readyTime); left > 0)
            soonest = std::min(left, soonest.value_or(LONGEST_WORKER_DELAY));
    // A notice left from a job that has gone with its worker would call the player back for nothing.
    if (soonest)
        schedule(WORKER_FINISHED_WORK, *soonest);
    else
        cancel(WORKER_FINISHED_WORK);
}

/// The account fills, and the free ticket comes due, only while the game is away, which begins now.
void planAbsence() {
    if (player().getPassiveIncome() > 0)
        planOfflineAccount();
    else
        cancel(OFFLINE_ACCOUNT_FULL);
    // The ticket asks for more than three days.
    schedule(FREE_LOTTERY, FREE_LOTTERY_DELAY + 1);
}

void planCandidates() {
    if (player().data().workerSlot <= 0)
        return;
    if (const auto seconds = game().jobsAndEducation().getTimeToNewCVs())
        schedule(NEW_WORKERS_AVAILABLE, *seconds);
}

void planFullEnergy() {
    if (const int seconds = toInt32(player().getTimeToFullyRegenerate()); seconds != 0)
        processWide<Debounces>().renTimeout.restart([seconds] { schedule(FULL_ENERGY, seconds); });
}

void planBankruptcy() {
    const double income = player().getPassiveIncome();
    if (income >= 0) {
        cancel(BANKRUPT);
        return;
    }
    const double seconds =
        std::trunc((std::abs(player().getMaxDebt()) + player().getAssetsValue()) / -income);
    if (seconds > BANKRUPTCY_TOO_NEAR)
        schedule(BANKRUPT, seconds - BANKRUPTCY_WARNING);
}

void planBankruptcySoon() {
    if (player().getPassiveIncome() < 0)
        processWide<Debounces>().bankrTimeout.restart(planBankruptcy);
}

} // namespace

Notifications::Notifications() {
    writeDefaults();
    if (!Quibro::notifications())
        return;
    schedule(FREE_LOTTERY, FREE_LOTTERY_DELAY);
    planCandidates();
    // A restart of the same life, for a new language, has cancelled what was pending for the waits it
    // carries on.
    planOfflineAccount();
    planCourseOrResearch();
    planWorker();
    planFullEnergy();

    Data& data = player().data();
    const auto watch = [&](std::initializer_list<Data::Field> fields, void (*plan)()) {
        for (const Data::Field field : fields)
            addListener(data, changed(field), plan);
    };
    watch({&Data::offlineIncome, &Data::investments}, planOfflineAccount);
    watch({&Data::eduActive, &Data::eduReadyTime, &Data::researchActive, &Data::researchReadyTime},
          planCourseOrResearch);
    watch({&Data::workers}, planWorker);
    watch({&Data::energy, &Data::residence, &Data::leisure}, planFullEnergy);
    addListener(game().events(), JobsAndEducation::NEW_CVS, planCandidates);
    watch({&Data::investments, &Data::loans, &Data::workers, &Data::managers}, planBankruptcy);
    addListener(data, Data::LEVEL, planBankruptcy);
    watch({&Data::cash}, planBankruptcySoon);
    addListener(application(), Application::DEACTIVATE, planAbsence);
}

void Notifications::enableNotifications(const Setting<bool>& type) {
    if (type == *OFFLINE_ACCOUNT_FULL.setting)
        planOfflineAccount();
    else if (type == *EDUCATION_FINISHED.setting)
        planCourseOrResearch();
    else if (type == *NEW_WORKERS_AVAILABLE.setting)
        planCandidates();
}

void Notifications::disableNotifications(const Setting<bool>& type) {
    for (const Kind& kind : {OFFLINE_ACCOUNT_FULL, EDUCATION_FINISHED, RESEARCH_FINISHED,
                             WORKER_FINISHED_WORK, NEW_WORKERS_AVAILABLE, FULL_ENERGY})
        if (*kind.setting == type)
            cancel(kind);
}

} // namespace brisfolk
