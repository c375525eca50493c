/*
 * Shows the current researches as steps and moves on when the company reaches a new stage. The
 * list kept by addSteps tells onCompanyChanged which step to advance from.
 */
#include "core/view/screens/company/ResearchSection.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/company/Company.h"
#include "core/view/screens/company/ResearchBlock.h"

#include <algorithm>

namespace brisfolk {

ResearchSection::ResearchSection(bool active)
    : BranchingSection("ResearchSection", Texts::COMPANY_SECTION_RESEARCH, active) {
    prepareView();
    addListener(player().data(), changed(&Data::companyLevel), &ResearchSection::onCompanyChanged);
}

void ResearchSection::addSteps() {
    researches = Company::getCurrentResearches();
    for (const Research& research : researches)
        addStep<ResearchBlock>(research);
}

void ResearchSection::onCompanyChanged() {
    using enum CompanyStage;
    const CompanyStage stage = player().getCompanyStage();
    if (stage == BASIC_COMPLETE || stage == HIGHER_COMPLETE) {
        // A completed stage advances from its last research: with five in the list, index 4.
        advance(std::ssize(researches) - 1, stage == BASIC_COMPLETE);
    } else if (stage == HIGHER_INITED || stage == HIGHEST_INITED) {
        // At a fork the step is the one whose type the company has taken; without a match the
        // index would equal the size of the list.
        const auto chosen =
            std::ranges::find(researches, player().data().companyType, &Research::companyType);
        advance(chosen - researches.begin(), stage == HIGHER_INITED);
    }
}

} // namespace brisfolk
