#pragma once

#include "core/Player.h"
#include "core/managers/Notifications.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/managers/history/History.h"
#include "core/managers/market/StockExchange.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/Clock.h"

#include <optional>

namespace brisfolk {

/// The player, the clock and the managers of one life. They reach each other through the hub while they are
/// made, so they come into being one by one, and they end together.
class Life : public Scope {
public:
    /// Loads the saved record and makes everything but the history.
    void load(ProgressViews& views);

    Player player;
    std::optional<Clock> clock;
    std::optional<JobsAndEducation> jobsAndEducation;
    std::optional<StockExchange> market;
    std::optional<ProgressManager> progress;
    std::optional<Notifications> notifications;
    std::optional<History> history;

private:
    void endContents() override;
};

} // namespace brisfolk
