#pragma once

namespace brisfolk {

/// The branches of education. Each value is the branch's letter in the record and in position ids. The last
/// three have neither courses nor jobs.
enum class EducationType : char {
    BASIC = 'a',
    LAW = 'b',
    ECONOMY = 'c',
    IT = 'd',
    MEDICAL = 'e',
    TECHNICIAN = 'f',
    PHILOLOGY = 'g',
    RESEARCH = 'h',
};

enum class EducationStage {
    BASIC = 1,
    /// Every basic course is done and none runs.
    BASIC_COMPLETE,
    HIGHER,
    /// The first course of a higher branch runs.
    HIGHER_INITED,
};

} // namespace brisfolk
