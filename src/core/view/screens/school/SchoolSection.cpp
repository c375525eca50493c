/*
 * Fills the page with a step for each current course and advances it when the player's education
 * reaches a turning point. `addSteps` keeps the list that the steps were made from, and
 * `onEducationChanged` takes its index from that list.
 */
#include "core/view/screens/school/SchoolSection.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/view/screens/school/SchoolBlock.h"

#include <algorithm>

namespace brisfolk {

SchoolSection::SchoolSection(bool active)
    : BranchingSection("SchoolSection", Texts::SCHOOL_SECTION_EDUCATION, active) {
    prepareView();
    addListener(player().data(), changed(&Data::eduActive), &SchoolSection::onEducationChanged);
}

void SchoolSection::addSteps() {
    courses = JobsAndEducation::getCurrentCourses();
    for (const Course& course : courses)
        addStep<SchoolBlock>(course);
}

void SchoolSection::onEducationChanged() {
    const EducationStage stage = player().getEducationStage();
    // Of 4 basic courses the last has index 3. Once a branch is chosen, the index is that of the
    // course with the player's new `eduType`.
    if (stage == EducationStage::BASIC_COMPLETE)
        advance(std::ssize(courses) - 1, true);
    else if (stage == EducationStage::HIGHER_INITED)
        advance(std::ranges::find(courses, player().data().eduType, &Course::eduType) - courses.begin(),
                true);
}

} // namespace brisfolk
