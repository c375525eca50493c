#pragma once

#include "core/managers/company/Researches.h"
#include "core/view/screens/BranchingSection.h"

namespace brisfolk {

/// The researches of the company's branch or, at a fork, the branches to choose from.
class ResearchSection : public BranchingSection {
public:
    explicit ResearchSection(bool active = false);

private:
    void addSteps() override;
    void onCompanyChanged();

    std::vector<Research> researches;
};

} // namespace brisfolk
