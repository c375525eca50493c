#pragma once

#include "core/managers/history/RankingData.h"

namespace brisfolk {

/// Ranks the current life by its assets, against the earlier lives or against the computer opponents, all cut
/// off at the current life's age. The two snapshots belong to the process and are rebuilt, in place, on
/// demand.
class Ranking {
public:
    enum Type { GENERATIONS, OPPONENTS };

    /// The seconds for which a snapshot is handed out again.
    static constexpr double RANKING_VALID_TIME = 30;

    Ranking() = delete;

    /// Whether there is a life to rank.
    static bool isValid();
    static const RankingData& getRanking(Type type, bool forceRefresh = false);
    /// The seconds until the opponents' snapshot is due, negative when overdue. Ask for the snapshot first.
    static double getTimeToUpdate();
    /// Makes both snapshots due, so that a new life is never shown the last one's place.
    static void discard();
};

} // namespace brisfolk
