/*
 * Builds the parts of a life from the stored record and ends them again.
 */
#include "core/shell/Life.h"

#include "api/Quibro.h"
#include "core/shell/Career.h"

namespace brisfolk {

void Life::load(ProgressViews& views) {
    const Json& record = recordToStartFrom();
    clock.emplace(Quibro::getCurrentTime(), Quibro::data().initTime());
    player.data().load(record);
    player.dataLoaded();
    // Time does not run for a player whose avatar has not been made.
    if (player.data().sex != Sex::NONE)
        player.startTimer();

    jobsAndEducation.emplace().loadCVs();
    market.emplace();
    progress.emplace(views);
    notifications.emplace();
}

void Life::endContents() {
    // Managers that were never made are skipped; load() leaves the history empty.
    const auto end = [](auto&... managers) { ((managers ? managers->end() : void()), ...); };
    player.end();
    end(jobsAndEducation, market, progress, notifications, history);
}

} // namespace brisfolk
