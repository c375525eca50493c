#pragma once

#include "core/managers/career/Courses.h"
#include "core/view/screens/BranchingSection.h"

namespace brisfolk {

/// The courses of the player's branch or, after the basic ones, the university branches to choose from.
class SchoolSection : public BranchingSection {
public:
    explicit SchoolSection(bool active = false);

private:
    void addSteps() override;
    void onEducationChanged();

    std::vector<Course> courses;
};

} // namespace brisfolk
