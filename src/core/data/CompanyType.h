#pragma once

namespace brisfolk {

/// The branches of the company's research. Each value is the branch's letter in the record.
enum class CompanyType : char {
    BASIC = 'a',
    SOLO = 'b',
    TEAM = 'c',
    SOLO_ADVANCED = 'd',
    NEUTRAL = 'e',
    TEAM_ADVANCED = 'f',
};

/// The higher branches are `SOLO` and `TEAM`, the highest the three that follow them. A branch is "inited"
/// from its choice until its first research is claimed.
enum class CompanyStage {
    BASIC = 1,
    BASIC_COMPLETE,
    HIGHER,
    HIGHER_INITED,
    HIGHER_COMPLETE,
    HIGHEST,
    HIGHEST_INITED,
};

} // namespace brisfolk
