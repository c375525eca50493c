/*
 * Places a course against the branch and level in the player's record, and enrols by writing the
 * course's own branch and level there at once, with a flag that stays set while the course runs.
 */
#include "core/managers/career/Education.h"

#include "core/Player.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"

namespace brisfolk {

CourseStatus Education::getStatus(const Course& course) {
    using enum CourseStatus;
    const Data& data = player().data();
    if (course.eduType == data.eduType && course.eduLevel <= data.eduLevel)
        return course.eduLevel == data.eduLevel && data.eduActive ? CURRENT : FINISHED;
    // The record takes a course's level at enrolment, so eduActive must also be checked to keep
    // the next course closed meanwhile.
    const bool isNext = course.requiredEduType == data.eduType && course.requiredEduLevel == data.eduLevel;
    return isNext && !data.eduActive ? AVAILABLE : UNAVAILABLE;
}

void Education::enroll(const Course& course) {
    player().setAndChange({set(&Data::eduActive, true),
                           set(&Data::eduReadyTime, game().clock().getCurrentTime() + course.time),
                           set(&Data::eduType, course.eduType), set(&Data::eduLevel, course.eduLevel)});
}

} // namespace brisfolk
