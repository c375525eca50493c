/*
 * Builds the two comparison pages, which differ in their ranking, colours and lock. Both are
 * filled from the constructor by `prepareView`, which picks a colour per entry and hands the same
 * list to the chart and the rows, so a curve and its row match.
 */
#include "core/view/screens/HOF/RankingSections.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/view/screens/HOF/RankingBlock.h"
#include "core/view/screens/HOF/RankingChart.h"

namespace brisfolk {
namespace {

/// The older a life, the lighter its grey.
Color greyOf(const RankingEntry& life, std::size_t lives) {
    // Of 4 lives, generation 0 gets 80 + 120 = 200 and generation 3 gets 110. The subtraction is
    // unsigned, so `generation` must not exceed `lives`.
    const auto level = static_cast<Color>(80 + 120 * (lives - life.generation) / lives);
    return level * 0x010101;
}

} // namespace

void ComparisonSection::prepareView(Ranking::Type type) {
    const RankingData& ranking = Ranking::getRanking(type);
    const bool history = type == Ranking::GENERATIONS;
    std::vector<Color> colors;
    for (const RankingEntry& entry : ranking.data)
        colors.push_back(history && !entry.player ? greyOf(entry, ranking.data.size()) : entry.color);

    container().add<RankingChart>(ranking, colors).setY(nextRowY);
    // The chart does not go through `addRow`, so the position is moved past it by hand.
    nextRowY += RankingChart::HEIGHT + Style::BLOCK_SEPARATION;
    for (std::size_t place = 0; place < colors.size(); ++place) {
        const auto& row = addRow<RankingBlock>(ranking.data[place], colors[place], ranking.maxTime, history);
        // Replaces the step that `addRow` took from the row's measured height, so rows are spaced
        // by the fixed one.
        nextRowY = row.y() + RankingBlock::HEIGHT + Style::BLOCK_SEPARATION;
    }
    considerExtender();
}

RankingSection::RankingSection(bool active)
    : ComparisonSection("RankingSection", Texts::HOF_SECTION_RANKING, active) {
    prepareView(Ranking::OPPONENTS);
}

HistorySection::HistorySection(bool active)
    : ComparisonSection("HistorySection", Texts::HOF_SECTION_HISTORY, active) {
    _isLocked = player().data().generation < 1;
    if (!_isLocked)
        prepareView(Ranking::GENERATIONS);
}

std::string HistorySection::lockExplanation() const {
    return Texts::INSTRUCTION_UNLOCK_HISTORY;
}

} // namespace brisfolk
