/*
 * Builds a life from the facade's record, which must be there first: the player's data is loaded,
 * then the player is told, then the CVs are read.
 */
#include "support/life/TestLife.h"

#include "api/Quibro.h"
#include "core/DataCheck.h"

#include <stdexcept>

namespace brisfolk {

void startFacade() {
    Quibro::init(isSoundRecord);
    runDueTimers();
}

TestLife::TestLife() : _clock(Quibro::getCurrentTime(), Quibro::data().initTime()) {
    if (!_player.data().load(Quibro::data().getData()))
        throw std::invalid_argument("the record holds a value that its field cannot");
    _player.dataLoaded();
    _jobsAndEducation.loadCVs();
    // Without a sex there is no history, and `history()` answers null.
    if (_player.data().sex != Sex::NONE)
        _history.emplace();
}

ProgressManager& TestLife::progress() {
    throw std::logic_error("this life has no progress manager");
}

} // namespace brisfolk
