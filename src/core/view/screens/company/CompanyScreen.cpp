/*
 * Puts research and staff on one screen and chooses which opens. The staff come first only if
 * somebody is working and no research is running, finished or ready to start.
 */
#include "core/view/screens/company/CompanyScreen.h"

#include "core/Player.h"
#include "core/managers/company/Company.h"
#include "core/managers/company/Workforce.h"
#include "core/view/screens/company/OfficeSection.h"
#include "core/view/screens/company/ResearchSection.h"

namespace brisfolk {
namespace {

bool researchNeedsPlayer() {
    const Data& data = player().data();
    return data.researchActive || data.researchFinished || Company::findStartableResearch();
}

} // namespace

CompanyScreen::CompanyScreen() : Screen(BuildingId::OFFICE) {
    const bool staffFirst = Workforce::anyWorkerIs(WorkerState::WORKING) && !researchNeedsPlayer();
    addSection<ResearchSection>(!staffFirst);
    auto& office = addSection<OfficeSection>(staffFirst);
    // An office locked for want of a worker's place opens as soon as that number changes.
    if (office.isLocked())
        addListener(player().data(), changed(&Data::workerSlot), [&office] { office.unlock(); });
}

} // namespace brisfolk
