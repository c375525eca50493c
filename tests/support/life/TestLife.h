#pragma once

#include "core/Player.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/managers/history/History.h"
#include "core/managers/market/StockExchange.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"

#include <optional>

namespace brisfolk {

/// Starts the facade as the boot does, and answers its time request at once. Needs a storage and a network.
void startFacade();

/// A life without views: the real player, clock and managers over the facade's record. Its economy tick is
/// stopped until somebody starts it.
class TestLife : public GameContext {
public:
    TestLife();

    EventDispatcher& events() override { return _events; }
    Player& player() override { return _player; }
    Clock& clock() override { return _clock; }
    JobsAndEducation& jobsAndEducation() override { return _jobsAndEducation; }
    StockExchange& market() override { return _market; }
    ProgressManager& progress() override;
    History* history() override { return _history ? &*_history : nullptr; }

private:
    EventDispatcher _events;
    Player _player;
    Clock _clock;
    JobsAndEducation _jobsAndEducation;
    StockExchange _market;
    std::optional<History> _history;
};

} // namespace brisfolk
