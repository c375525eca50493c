/*
 * Builds the university's list of courses from one constant table. A branch is a run of
 * neighbouring rows, found by `rowsOf`, and a row's place in its run gives the level of the
 * course. Levels are read in two ways: a basic level is the number of courses completed, while a
 * university level is one more than that. The methods that take a level make this shift
 * themselves, so callers pass it as the record has it.
 */
#include "core/managers/career/Courses.h"

#include "core/data/Texts.h"
#include "core/managers/career/Positions.h"

#include <algorithm>
#include <span>

namespace brisfolk {

namespace {

using enum EducationType;

struct CourseRow {
    EducationType branch;
    const std::string* name;
    // With the level below, names the education that the course builds on; the first course of a
    // university branch builds on basic level 4.
    EducationType requiredEduType;
    int requiredEduLevel;
    int time;
    const std::string* desc = nullptr; ///< on the course by which a university branch is chosen
};

// Rows must stay sorted by branch in the order of the `EducationType` values, because `rowsOf`
// searches by halves. Within a branch they stand in the order of study, since moving a row changes
// its level.
constexpr CourseRow COURSES[] = {
    {BASIC, &Texts::PRIMARY_SCHOOL, BASIC, 0, 40},
    {BASIC, &Texts::SECONDARY_SCHOOL, BASIC, 1, 120},
    {BASIC, &Texts::HIGH_SCHOOL, BASIC, 2, 360},
    {BASIC, &Texts::COLLEGE, BASIC, 3, 1'080},

    {LAW, &Texts::UNIVERSITY_LAW, BASIC, 4, 3'600, &Texts::UNIVERSITY_LAW_DESC},
    {LAW, &Texts::UNIVERSITY_LAW_1, LAW, 1, 14'400},
    {LAW, &Texts::UNIVERSITY_LAW_2, LAW, 2, 43'200},
    {LAW, &Texts::UNIVERSITY_LAW_3, LAW, 3, 86'400},
    {LAW, &Texts::UNIVERSITY_LAW_4, LAW, 4, 172'800},
    {LAW, &Texts::UNIVERSITY_LAW_5, LAW, 5, 259'200},
    {LAW, &Texts::UNIVERSITY_LAW_6, LAW, 6, 432'000},

    {ECONOMY, &Texts::UNIVERSITY_ECONOMY, BASIC, 4, 7'200, &Texts::UNIVERSITY_ECONOMY_DESC},
    {ECONOMY, &Texts::UNIVERSITY_ECONOMY_1, ECONOMY, 1, 21'600},
    {ECONOMY, &Texts::UNIVERSITY_ECONOMY_2, ECONOMY, 2, 43'200},
    {ECONOMY, &Texts::UNIVERSITY_ECONOMY_3, ECONOMY, 3, 64'800},
    {ECONOMY, &Texts::UNIVERSITY_ECONOMY_4, ECONOMY, 4, 129'600},
    {ECONOMY, &Texts::UNIVERSITY_ECONOMY_5, ECONOMY, 5, 288'000},

    {IT, &Texts::UNIVERSITY_CS, BASIC, 4, 14'400, &Texts::UNIVERSITY_CS_DESC},
    {IT, &Texts::UNIVERSITY_CS_1, IT, 1, 28'800},
    {IT, &Texts::UNIVERSITY_CS_2, IT, 2, 57'600},
    {IT, &Texts::UNIVERSITY_CS_3, IT, 3, 115'200},
    {IT, &Texts::UNIVERSITY_CS_4, IT, 4, 230'400},

    {MEDICAL, &Texts::UNIVERSITY_MEDICINE, BASIC, 4, 18'000, &Texts::UNIVERSITY_MEDICINE_DESC},
    {MEDICAL, &Texts::UNIVERSITY_MEDICINE_1, MEDICAL, 1, 36'000},
    {MEDICAL, &Texts::UNIVERSITY_MEDICINE_2, MEDICAL, 2, 72'000},
    {MEDICAL, &Texts::UNIVERSITY_MEDICINE_3, MEDICAL, 3, 144'000},
    {MEDICAL, &Texts::UNIVERSITY_MEDICINE_4, MEDICAL, 4, 216'000},
    {MEDICAL, &Texts::UNIVERSITY_MEDICINE_5, MEDICAL, 5, 288'000},
    {MEDICAL, &Texts::UNIVERSITY_MEDICINE_6, MEDICAL, 6, 360'000},
    {MEDICAL, &Texts::UNIVERSITY_MEDICINE_7, MEDICAL, 7, 720'000},
};

// A branch without rows gives an empty span, from which `getCoursesNum` gets its 0.
std::span<const CourseRow> rowsOf(EducationType branch) {
    return std::ranges::equal_range(COURSES, branch, {}, &CourseRow::branch);
}

// `index` must lie within the branch. Index 1 of `LAW` gives the course that sets level 2. A row
// with a description becomes a choice.
Course makeCourse(EducationType branch, int index, bool isComplete) {
    const CourseRow& row = rowsOf(branch)[index];
    return {
        .name = *row.name,
        .desc = row.desc ? *row.desc : "",
        .choice = row.desc != nullptr,
        .requiredEduType = row.requiredEduType,
        .requiredEduLevel = row.requiredEduLevel,
        .time = row.time,
        .eduType = branch,
        .eduLevel = index + 1,
        .isComplete = isComplete,
    };
}

} // namespace

// Job groups count from 0 in each branch. A course that requires `BASIC` 4 asks for basic group 4,
// while one that requires `LAW` 1 asks for law group 0.
bool Course::suitsPosition(std::string_view position) const {
    const int group = requiredEduType == BASIC ? requiredEduLevel : requiredEduLevel - 1;
    return position.empty() || Positions::isInGroup(position, requiredEduType, group);
}

std::vector<Course> Courses::getCourses(EducationType eduType, int eduLevel, bool eduActive) {
    std::vector<Course> courses;
    const int count = getCoursesNum(eduType);
    // `eduActive` keeps the choices back while a course is still running at the last basic level.
    if (eduType == BASIC && eduLevel == count && !eduActive) {
        courses.push_back(makeCourse(BASIC, count - 1, true));
        for (const EducationType branch : {LAW, ECONOMY, IT, MEDICAL})
            courses.push_back(makeCourse(branch, 0, false));
        return courses;
    }
    // At level 2 a basic student has the first two courses marked complete, a law student only the
    // first.
    const int completed = eduType == BASIC ? eduLevel : eduLevel - 1;
    for (int index = 0; index < count; ++index)
        courses.push_back(makeCourse(eduType, index, index < completed));
    return courses;
}

int Courses::getCoursesNum(EducationType eduType) {
    return static_cast<int>(rowsOf(eduType).size());
}

// The level must lead to a row of the branch: 0 to 3 for basic, 1 to the number of courses for the
// others. Basic level 0 and law level 1 both name the first row of their branch.
std::string Courses::getCourseName(EducationType eduType, int eduLevel) {
    return *rowsOf(eduType)[eduType == BASIC ? eduLevel : eduLevel - 1].name;
}

} // namespace brisfolk
