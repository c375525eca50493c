/*
 * Gives the university its one page, the courses, active from the start.
 */
#include "core/view/screens/school/SchoolScreen.h"

#include "core/view/screens/school/SchoolSection.h"

namespace brisfolk {

SchoolScreen::SchoolScreen() : Screen(BuildingId::UNIVERSITY) {
    addSection<SchoolSection>(true);
}

} // namespace brisfolk
