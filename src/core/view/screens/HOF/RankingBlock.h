#pragma once

#include "core/managers/history/RankingData.h"
#include "core/view/screens/Block.h"

namespace brisfolk {

/// The row of one life in a ranking: what it had, wore and had reached at the avatar minute `time`.
class RankingBlock : public Block {
public:
    static constexpr int HEIGHT = 110;

    /// On the `history` page a life goes by its number, and the earlier ones have lost their colours.
    RankingBlock(const RankingEntry& entry, Color color, int time, bool history, Sprite& container);

private:
    void addFigure(const RankingEntry& entry, bool grey);
    void addBadges(const LifeHistory& life);
    void addLuxuries(const LifeHistory& life);

    int time;
};

} // namespace brisfolk
