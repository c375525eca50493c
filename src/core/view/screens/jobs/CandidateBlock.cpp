#include "core/view/screens/jobs/CandidateBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/popups/GenericPopup.h"

namespace brisfolk {
namespace {

/// The ratings that each add a star to the first.
constexpr std::array STAR_RATINGS{1.5, 2.0, 2.5, 3.0};

std::string titleOf(const CV& cv) {
    if (cv.isManager())
        return cv.name + " ";
    const auto stars =
        1 + std::ranges::count_if(STAR_RATINGS, [&](double least) { return cv.rating() >= least; });
    return cv.name + " " + std::string(stars, '*');
}

std::string describeWorker(const CV& cv) {
    return NumParser::parse(cv.income, true) + "  " + Texts::UTIL_IN + " " +
           NumParser::parseTime(cv.time, true) + "   ($" + NumParser::parse(cv.incomePerS()) + "/s)";
}

std::string describeManager(const CV& cv) {
    std::string lines;
    for (std::size_t index = 0; index < cv.skills.size(); ++index)
        lines += (index > 0 ? "\n" : "") + ManagerSkills::getDesc(cv.skills[index], cv.params[index]);
    return lines;
}

template <class Employee>
void employ(std::vector<Employee> Data::*field, Employee employee) {
    std::vector<Employee> staff = player().data().*field;
    staff.push_back(std::move(employee));
    player().setAndChange({set(field, std::move(staff))});
}

} // namespace

CandidateBlock::CandidateBlock(CV data, Sprite& container) : Block(container), cv(std::move(data)) {
    requirements = {.cash = cv.loss, .pers = true};
    preprepareView({.title = titleOf(cv),
                    .description = cv.isManager() ? describeManager(cv) : describeWorker(cv),
                    .btnLabel = Texts::BUTTON_HIRE,
                    .showHelpIcon = true});
    // The tag only informs: nobody is too expensive to hire.
    proceedBtn->disableRequirements();
    update();
}

void CandidateBlock::update() {
    proceedBtn->setIsActive(hasFreePlace());
}

void CandidateBlock::disable() {
    proceedBtn->setIsEnabled(false);
}

bool CandidateBlock::hasFreePlace() const {
    // A company can be over its limit, once a manager who added places has been fired.
    const Data& data = player().data();
    return cv.isManager() ? std::ssize(data.managers) < data.managerSlot
                          : std::ssize(data.workers) < player().getTotalSlots();
}

void CandidateBlock::onProceedBtn() {
    if (!hasFreePlace())
        return GenericPopup::refuse(cv.isManager() ? Texts::POPUP_NO_MANAGER_SLOT
                                                   : Texts::POPUP_NO_WORKER_SLOT);
    if (cv.isManager())
        employ(&Data::managers, cv.toManager());
    else
        employ(&Data::workers, cv.toWorker());
    game().jobsAndEducation().removeCV(cv.id);
}

} // namespace brisfolk
