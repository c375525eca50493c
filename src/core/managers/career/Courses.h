#pragma once

#include "core/data/EducationType.h"

#include <string>
#include <string_view>
#include <vector>

namespace brisfolk {

/// A course as the university lists it.
struct Course {
    std::string name;
    std::string desc;    ///< only on a choice
    bool choice = false; ///< starting it chooses its university branch
    EducationType requiredEduType = EducationType::BASIC;
    int requiredEduLevel = 0;
    int time = 0; ///< seconds

    // What starting it sets in the record.
    EducationType eduType = EducationType::BASIC;
    int eduLevel = 0;

    bool isComplete = false;

    /// A course asks for a job of the group that it builds on, unless the player has never had one.
    bool suitsPosition(std::string_view position) const;
};

/// The table of courses: four basic ones, then one of four university branches.
class Courses {
public:
    Courses() = delete;

    /// The branch's courses or, once the basic ones are done, the last of them and the four choices.
    static std::vector<Course> getCourses(EducationType eduType, int eduLevel, bool eduActive);
    /// 0 for a branch that the university does not teach.
    static int getCoursesNum(EducationType eduType);
    /// `eduLevel` counts from 0 in the basic branch and from 1 in the others.
    static std::string getCourseName(EducationType eduType, int eduLevel);
};

} // namespace brisfolk
