/*
 * Offers one candidate, who may be a manager or a worker, and hires them into the matching list. A
 * press checks for a free place, adds the new employee to the player's data and then takes the CV
 * off the market. No cash is charged at that moment.
 */
#include "core/view/screens/jobs/CandidateBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/managers/company/Workforce.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/popups/GenericPopup.h"

namespace brisfolk {
namespace {

std::string titleOf(const CV& cv) {
    // Stars belong to workers only, so a manager's title is just the name.
    return cv.name + " " + (cv.isManager() ? "" : cv.toWorker().stars());
}

std::string describeWorker(const CV& cv) {
    return NumParser::parse(cv.income, true) + "  " + Texts::UTIL_IN + " " +
           NumParser::parseTime(cv.time, true) + "   ($" + NumParser::parse(cv.incomePerS()) + "/s)";
}

template <class Employee>
void employ(std::vector<Employee> Data::*field, Employee employee) {
    // The list is copied, extended and set as a whole, so the change goes through setAndChange
    // like any other; the member pointer lets managers and workers share the code.
    std::vector<Employee> staff = player().data().*field;
    staff.push_back(std::move(employee));
    player().setAndChange({set(field, std::move(staff))});
}

} // namespace

CandidateBlock::CandidateBlock(CV data, Sprite& container) : Block(container), cv(std::move(data)) {
    // The cash here is the cost per second, not a price paid on hiring.
    requirements = {.cash = cv.loss, .pers = true};
    preprepareView({.title = titleOf(cv),
                    .description = cv.isManager() ? cv.toManager().describeSkills() : describeWorker(cv),
                    .btnLabel = Texts::BUTTON_HIRE,
                    .showHelpIcon = true});
    // The tag only informs: nobody is too expensive to hire.
    proceedBtn->disableRequirements();
    update();
}

void CandidateBlock::update() {
    // The button is made inactive rather than disabled, as the press handler has its own answer
    // for a full company.
    proceedBtn->setIsActive(hasFreePlace());
}

void CandidateBlock::disable() {
    proceedBtn->setIsEnabled(false);
}

bool CandidateBlock::hasFreePlace() const {
    return cv.isManager() ? Workforce::hasFreeManagerSlot() : Workforce::hasFreeWorkerSlot();
}

void CandidateBlock::onProceedBtn() {
    // Asked again at the press, and answered with the message for the kind of place that is
    // missing.
    if (!hasFreePlace())
        return GenericPopup::refuse(cv.isManager() ? Texts::POPUP_NO_MANAGER_SLOT
                                                   : Texts::POPUP_NO_WORKER_SLOT);
    if (cv.isManager())
        employ(&Data::managers, cv.toManager());
    else
        employ(&Data::workers, cv.toWorker());
    // Removes the CV once the employee is on the staff, so the same candidate is not offered
    // again.
    game().jobsAndEducation().removeCV(cv.id);
}

} // namespace brisfolk
