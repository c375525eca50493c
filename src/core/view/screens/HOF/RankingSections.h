#pragma once

#include "core/managers/history/Ranking.h"
#include "core/view/screens/Section.h"

namespace brisfolk {

/// A page that compares lives at the same age: a chart of their assets over a row for each. It is drawn once.
class ComparisonSection : public Section {
protected:
    using Section::Section;

    void prepareView(Ranking::Type type);
};

/// The player against the two computer opponents.
class RankingSection : public ComparisonSection {
public:
    explicit RankingSection(bool active);
};

/// The player against their earlier lives. It is locked throughout the first.
class HistorySection : public ComparisonSection {
public:
    explicit HistorySection(bool active = false);

    std::string lockExplanation() const override;
};

} // namespace brisfolk
