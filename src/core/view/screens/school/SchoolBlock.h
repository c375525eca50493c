#pragma once

#include "core/managers/career/Courses.h"
#include "core/view/screens/TimedBlock.h"

namespace brisfolk {

/// The row of one course, from enrolling to graduating.
class SchoolBlock : public TimedBlock {
public:
    SchoolBlock(Course course, Sprite& container);

private:
    void update();
    void onAction() override;

    std::string describeOffer() const;
    /// Why the player cannot enrol now; empty if they can.
    std::string obstacle() const;

    Course course;
};

} // namespace brisfolk
