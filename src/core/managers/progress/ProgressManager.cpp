/*
 * Connects changes in the player's record, the market and the views to the parts that react to
 * them. Starting registers the listeners by theme and then runs the checks once over the record as
 * it stands; afterwards the listeners drive everything. Cash takes a path of its own, because it
 * changes far more often than the rest. A market update also tests for bankruptcy, which stops the
 * life's timer, saves, and hands over to the history and the game-over popup.
 */
#include "core/managers/progress/ProgressManager.h"

#include "core/Player.h"
#include "core/events/MarketEvent.h"
#include "core/events/NavEvent.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/managers/history/History.h"
#include "core/managers/market/StockExchange.h"
#include "core/managers/progress/Progress.h"
#include "core/managers/progress/ProgressReports.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"

namespace brisfolk {

// The listeners come first, so that a change which the checks below make to the record, such as a
// challenge marked as reached, finds them already in place.
void ProgressManager::start() {
    listenToCareer();
    listenToGoods();
    listenToMoney();
    listenToCompany();
    listenToTown();

    watchers.takeBaseline();
    // The initial check covers cash as well, since a loaded record may already meet a target. The
    // calls from here on also set the order of the tasks: one added by a later call lies above one
    // added earlier.
    challenges.watchChallenges(ChallengeWatcher::Kinds::ALL);
    watchers.watchResearch();
    watchers.watchEducation();
    watchers.watchJobs();
    watchers.watchWorkers();
    watchers.checkLoans();
    tutorial.onProgress();
    watchers.onOfflineIncome();
}

// The parts are built without a reference to this scope, so they are ended by hand here. The task
// list needs no such call, as it holds neither timers nor listeners.
void ProgressManager::endContents() {
    tutorial.end();
    watchers.end();
    challenges.end();
}

// The order within each listener is the order in which the tasks reach the map, where the newest is on top.

void ProgressManager::listenToCareer() {
    Data& data = player().data();
    addListener(data, changed(&Data::progress), [this] {
        tutorial.onProgress();
        ProgressReports::trackTutorialStep();
    });
    // This also runs when the challenge watcher itself marks a challenge as reached, since that
    // writes the same field.
    addListener(data, changed(&Data::challenges), [this] { tutorial.watchProgress(); });
    addListener(data, Data::LEVEL, [this] {
        watchers.watchLevel();
        watchers.watchJobs();
        watchChallenges();
        watchers.watchResearch();
        ProgressReports::trackLevel();
        ProgressReports::submitLevel();
    });
    addListener(data, changed(&Data::xpPenalty), [this] { watchers.watchJobs(); });
    addListener(data, changed(&Data::eduType), [this] { watchers.watchJobs(); });
    addListener(data, changed(&Data::eduLevel), [this] {
        watchers.watchJobs();
        ProgressReports::trackEducation();
    });
    addListener(data, changed(&Data::eduActive), [this] {
        tutorial.watchProgress();
        watchers.watchEducation();
        watchers.watchResearch();
    });
    addListener(data, changed(&Data::position), [this] {
        tutorial.watchProgress();
        watchers.watchEducation();
    });
    addListener(data, changed(&Data::salary), [this] {
        tutorial.watchProgress();
        watchChallenges();
        watchers.onSalary();
    });
}

void ProgressManager::listenToGoods() {
    Data& data = player().data();
    // Owning and wearing are separate fields with separate reactions: a change in what is worn
    // checks the challenges and submits the prestige, while a change in what is owned does
    // neither.
    for (const ClothingSlot slot : CLOTHING_SLOTS) {
        addListener(data, changed(Data::ownedField(slot)), [this] { watchers.watchPrestige(); });
        addListener(data, changed(Data::wornField(slot)), [this] {
            watchChallenges();
            ProgressReports::submitPrestige();
        });
    }
    for (const LuxuryKind kind : LUXURY_KINDS) {
        // The kind is captured by value, because the listener runs long after the loop variable is
        // gone.
        addListener(data, changed(Data::luxuryField(kind)), [this, kind] {
            watchers.watchPrestige();
            watchChallenges();
            ProgressReports::submitPrestige();
            ProgressReports::trackLuxury(kind);
        });
    }
}

void ProgressManager::listenToMoney() {
    Data& data = player().data();
    addListener(data, changed(&Data::cash), [this, &data] {
        // Cash matters to the tutorial up to step 2. From step 3 on, a tap costs just the check of
        // the cash challenges.
        if (data.progress <= Progress::EARN_20_DOLLARS)
            tutorial.watchProgress();
        challenges.watchChallenges(ChallengeWatcher::Kinds::CASH);
    });
    addListener(data, changed(&Data::investments), [this, &data] {
        if (data.progress <= Progress::BUY_INVESTMENT)
            tutorial.watchProgress();
    });
    addListener(data, changed(&Data::securities), [this] { tutorial.watchProgress(); });
    addListener(data, changed(&Data::offlineIncome), [this] { watchers.onOfflineIncome(); });
    addListener(data, changed(&Data::loans), [this] { watchers.onLoans(); });
    // Prices move the stock income and the value of the assets without a change to the player's
    // own fields, so both checks hang on the market. Bankruptcy is tested nowhere else, so a loss
    // from another source shows at the next update.
    addListener(game().market(), MarketEvent::UPDATE, [this] {
        watchChallenges();
        watchBankruptcy();
    });
}

void ProgressManager::listenToCompany() {
    Data& data = player().data();
    addListener(data, changed(&Data::companyLevel), [] { ProgressReports::trackResearch(); });
    addListener(data, changed(&Data::researchFinished), [this] {
        watchers.watchResearch();
        watchers.watchEducation();
    });
    addListener(data, changed(&Data::workers), [this] {
        watchers.watchWorkers();
        watchChallenges();
    });
    // These fields leave the number of workers as it is, and the hiring challenge counts just
    // that, so the challenges aren't checked here.
    for (const auto type :
         {changed(&Data::workerSlot), changed(&Data::managers), changed(&Data::managerSlot)})
        addListener(data, type, [this] { watchers.watchWorkers(); });
    addListener(game().events(), JobsAndEducation::CVS_CHANGE, [this] { watchers.onCVs(); });
}

void ProgressManager::listenToTown() {
    // Opening or closing a screen leaves no trace in the record, so the tutorial is told the
    // cause.
    addListener(views.mapEvents(), NavEvent::SCREEN_OPEN,
                [this] { tutorial.watchProgress(Tutorial::Cause::SCREEN_OPEN); });
    addListener(views.topBarEvents(), NavEvent::SCREEN_CLOSE,
                [this] { tutorial.watchProgress(Tutorial::Cause::SCREEN_CLOSE); });
}

// Stopping the tick also keeps this from firing twice.
void ProgressManager::watchBankruptcy() {
    const double maxDebt = player().getMaxDebt();
    // Assets equal to the limit still pass; the life ends when they fall below it.
    if (!player().isTimerActive() || player().getAssetsValue() >= maxDebt)
        return;
    // The age is read once, so that the history and the popup show the same moment.
    const double age = game().clock().getAvatarTime();
    player().stopTimer();
    // What the life has lost meanwhile reaches the disk, so that a game closed at once is still over when
    // it starts again, however short its absence.
    player().save(true);
    game().history()->setBankruptcy(maxDebt, age);
    views.showGameOver(age);
}

} // namespace brisfolk
