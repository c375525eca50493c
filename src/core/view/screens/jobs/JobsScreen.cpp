/*
 * Opens on the page of job offers and puts the page of candidates after it.
 */
#include "core/view/screens/jobs/JobsScreen.h"

#include "core/view/screens/jobs/CandidatesSection.h"
#include "core/view/screens/jobs/JobsSection.h"

namespace brisfolk {

JobsScreen::JobsScreen() : Screen(BuildingId::EMPLOYMENT_OFFICE) {
    addSection<JobsSection>(true);
    addSection<CandidatesSection>();
}

} // namespace brisfolk
