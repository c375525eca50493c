/*
 * Works out what each badge shows from the player's data and the game clock. The countdown rules
 * are free functions that return seconds, or nothing when the badge should be hidden, and
 * showCountdown() applies either result. update() recomputes all five badges, while start() also
 * listens for the changes that should alter the school and office badges at once. The ranking
 * badge goes its own way, with a gap in money, a place and a ring in place of a time.
 */
#include "core/view/map/TownCounters.h"

#include "core/Player.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/managers/history/Ranking.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/LocalSettings.h"
#include "platform/runtime/Arithmetic.h"

namespace brisfolk {
namespace {

constexpr double LONGEST_WORKER_WAIT = 100000;

/// Without a time the counter is hidden.
void showCountdown(BuildingCounter& counter, std::optional<double> seconds) {
    counter.setVisible(seconds.has_value());
    if (seconds)
        counter.setTime(*seconds);
}

double secondsUntil(double gameTime) {
    return gameTime - game().clock().getCurrentTime();
}

// Workers who are ready already are skipped: waits of 300, 120 and -5 give 120. If none is still
// busy the result is empty. A sole wait above LONGEST_WORKER_WAIT is cut to that limit.
std::optional<double> timeToNextWorker() {
    std::optional<double> soonest;
    for (const Worker& worker : player().data().workers) {
        if (const double left = secondsUntil(worker.readyTime); left > 0)
            soonest = std::min(left, soonest.value_or(LONGEST_WORKER_WAIT));
    }
    return soonest;
}

std::optional<double> officeTime() {
    const Data& data = player().data();
    const int research = toInt32(secondsUntil(data.researchReadyTime));
    // Running research comes before the workers, even if one of them is ready sooner.
    if (data.researchActive && research > 0)
        return research;
    const auto worker = timeToNextWorker();
    // Research that isn't active can still have a ready time ahead. A worker's wait is then shown
    // only if it is shorter: with 600 seconds of research left, 120 is shown and 900 hides the
    // badge.
    return worker && (research < 1 || *worker < research) ? worker : std::nullopt;
}

std::optional<double> schoolTime() {
    const Data& data = player().data();
    if (!data.eduActive)
        return std::nullopt;
    // Overdue study stays at zero, since a negative time would be shown in red.
    return std::max(0.0, secondsUntil(data.eduReadyTime));
}

std::optional<double> candidatesTime() {
    const Data& data = player().data();
    // Without a free worker slot, or with the notification switched off, new candidates are not
    // announced.
    if (std::ssize(data.workers) >= data.workerSlot ||
        !LocalSettings::isOn(LocalSettings::NEW_WORKERS_NOTIFICATION))
        return std::nullopt;
    return game().jobsAndEducation().getTimeToNewCVs();
}

/// Until the offline account is full or, as a negative time, until bankruptcy.
std::optional<double> bankTime(double income) {
    if (player().data().progress < Progress::BUY_SECURITIES || income == 0)
        return std::nullopt;
    // With 5000 free and an income of 2 this gives 2500 seconds. With an income of -2, a debt
    // limit of 1000 and assets of 4000 it gives -2500, which setTime() shows in red. Zero income
    // has returned above, so neither division is by zero.
    if (income > 0)
        return player().getOfflineAccountFreeSpace() / income;
    return (std::abs(player().getMaxDebt()) + player().getAssetsValue()) / income;
}

} // namespace

TownCounters::TownCounters()
    : officeCounter(addCounter(townLayout::officeCounter)),
      schoolCounter(addCounter(townLayout::schoolCounter)),
      candidatesCounter(addCounter(townLayout::candidatesCounter)),
      bankCounter(addCounter(townLayout::bankCounter)),
      rankingCounter(addCounter(townLayout::rankingCounter, BuildingCounter::Type::POSITION)) {}

BuildingCounter& TownCounters::addCounter(townLayout::Spot spot, BuildingCounter::Type type) {
    auto& counter = add<BuildingCounter>(type);
    counter.setPosition(spot.x, spot.y);
    // A badge stays hidden until the first update has something to show.
    counter.setVisible(false);
    return counter;
}

void TownCounters::start() {
    Data& data = player().data();
    addListener(data, changed(&Data::eduActive), &TownCounters::updateSchool);
    addListener(data, changed(&Data::researchActive), &TownCounters::updateOffice);
    addListener(data, changed(&Data::workers), &TownCounters::updateOffice);
    update();
}

void TownCounters::update() {
    updateOffice();
    updateSchool();
    showCountdown(candidatesCounter, candidatesTime());
    updateBank();
    updateRanking();
}

void TownCounters::updateOffice() {
    showCountdown(officeCounter, officeTime());
}

void TownCounters::updateSchool() {
    showCountdown(schoolCounter, schoolTime());
}

void TownCounters::updateBank() {
    const double income = player().getPassiveIncome();
    // The sign of the income picks the background here and the sign of the time in bankTime(), so
    // picture and colour agree.
    bankCounter.setBgTexture(income < 0 ? BuildingCounter::Type::BANKRUPT : BuildingCounter::Type::TIME);
    showCountdown(bankCounter, bankTime(income));
}

void TownCounters::updateRanking() {
    rankingCounter.setVisible(player().data().progress > Progress::DISCOVER_HOF && Ranking::isValid());
    // Leaving here keeps a hidden badge from asking for a ranking, and leaves hasRanked unset for
    // the first one shown.
    if (!rankingCounter.visible())
        return;
    // The exchange passes true on the first call and false on later ones.
    const RankingData& ranking = Ranking::getRanking(Ranking::OPPONENTS, !std::exchange(hasRanked, true));
    const double left = Ranking::getTimeToUpdate();
    rankingCounter.setCash(ranking.assetsDifference);
    rankingCounter.setPlace(ranking.playerPosition);
    // The ring starts at one minus this share, which is the part of the time still left: 25 of 100
    // seconds give 0.75 here and a ring a quarter full.
    rankingCounter.setProgress(1 - left / Ranking::RANKING_VALID_TIME, left);
}

} // namespace brisfolk
