#pragma once

#include "core/view/screens/Section.h"

namespace brisfolk {

class JobOfferBlockGroup;

/// The jobs of the player's branch of education, grouped by the course that they require. It scrolls to the
/// first one that the player can apply for, and is built anew when the level, and so the pay, changes.
class JobsSection : public Section {
public:
    explicit JobsSection(bool active = false);

private:
    void build();
    void updateRows();
    void onXP();
    void onPenalty();

    std::vector<JobOfferBlockGroup*> rows;
    int currentLevel = 0;
    bool isPenalty = false;
};

} // namespace brisfolk
