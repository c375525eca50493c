/*
 * Draws the row of one course according to its status, and enrols the player when its button is
 * used. `update` runs again whenever the active course or the active research changes. `obstacle`
 * serves twice: it marks an available course as held back, and it gives `onAction` the text of the
 * refusal.
 */
#include "core/view/screens/school/SchoolBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/career/Education.h"
#include "core/utils/NumParser.h"
#include "core/view/popups/GenericPopup.h"

namespace brisfolk {

// The base is initialised before `course`, so it reads `data.time` before `data` is moved from.
SchoolBlock::SchoolBlock(Course data, Sprite& container)
    : TimedBlock(Wait::COURSE, data.time, container), course(std::move(data)) {
    const bool available = Education::getStatus(course) == CourseStatus::AVAILABLE;
    prepareView(course.name, available ? describeOffer() : NumParser::timeSpan(course.time));
    update();
    addListener(player().data(), changed(&Data::eduActive), &SchoolBlock::update);
    addListener(player().data(), changed(&Data::researchActive), &SchoolBlock::update);
}

void SchoolBlock::update() {
    switch (Education::getStatus(course)) {
    case CourseStatus::AVAILABLE:
        return showLook({.label = course.choice ? Texts::BUTTON_CHOOSE : Texts::BUTTON_ENROLL,
                         .description = describeOffer(),
                         .enabled = true,
                         .heldBack = !obstacle().empty()});
    case CourseStatus::CURRENT: return showCountdown();
    case CourseStatus::FINISHED:
        return showLook({.label = Texts::BUTTON_GRADUATED, .description = NumParser::timeSpan(0)});
    case CourseStatus::UNAVAILABLE:
        return showLook({.label = Texts::BUTTON_START, .description = NumParser::timeSpan(course.time)});
    }
}

void SchoolBlock::onAction() {
    // Asked anew at each action, because a change of position alone does not redraw the row.
    if (const std::string reason = obstacle(); !reason.empty())
        GenericPopup::refuse(reason);
    else
        Education::enroll(course);
}

std::string SchoolBlock::describeOffer() const {
    // A course that is a choice between branches shows what it is about, and any other shows how
    // long it takes.
    return course.choice ? course.desc : NumParser::timeSpan(course.time);
}

std::string SchoolBlock::obstacle() const {
    const Data& data = player().data();
    // Research is checked first, so its reason is the one given when the position does not suit
    // either.
    if (data.researchActive)
        return Texts::POPUP_FINISH_RESEARCH;
    return course.suitsPosition(data.position) ? "" : Texts::POPUP_FIND_RIGHT_JOB;
}

} // namespace brisfolk
