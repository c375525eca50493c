#pragma once

#include "core/managers/history/RankingData.h"
#include "platform/display/Sprite.h"

#include <span>

namespace brisfolk {

/// The assets of the lives of a ranking, from their start to the age at which they are compared.
class RankingChart : public Sprite {
public:
    static constexpr int HEIGHT = 218;

    /// With a colour for each entry, in the ranking's order.
    RankingChart(const RankingData& ranking, std::span<const Color> colors);

private:
    void addGrid();
    /// Answers where the lowest label ends.
    double addLabels(const RankingData& ranking);
    void addCurves(const RankingData& ranking, std::span<const Color> colors, double left);
};

} // namespace brisfolk
