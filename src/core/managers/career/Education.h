#pragma once

#include "core/managers/career/Courses.h"

namespace brisfolk {

enum class CourseStatus { CURRENT = 1, FINISHED, AVAILABLE, UNAVAILABLE };

/// The courses as they stand for the player.
class Education {
public:
    Education() = delete;

    static CourseStatus getStatus(const Course& course);
    /// Free of charge. The first course of a university branch moves the player into that branch.
    static void enroll(const Course& course);
};

} // namespace brisfolk
