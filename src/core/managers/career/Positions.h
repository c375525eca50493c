#pragma once

#include "core/data/EducationType.h"

#include <string>
#include <string_view>
#include <vector>

namespace brisfolk {

/// A job as the employment agency offers it.
struct JobOffer {
    std::string name;

    // What it asks of the player.
    int level = 0;
    int prestige = 0;
    EducationType eduType = EducationType::BASIC;
    int eduLevel = 0;

    std::string position; ///< the id: branch, group and row, as in "a|2|0"
    double chance = 0;    ///< of being hired, 0 to 1
    double salary = 0;    ///< dollars a tap
    int xpPenalty = 0;    ///< what taking it starts
};

/// The table of jobs: for each branch of education a ladder of groups, one group to a course.
class Positions {
public:
    Positions() = delete;

    /// Group by group. Salaries follow the conjuncture (100 is normal) and rise with the player's level.
    static std::vector<JobOffer> generateJobOffers(EducationType eduType, int playerLevel, int conjuncture);

    /// Whether any list of offers holds that id.
    static bool exists(std::string_view position);
    static bool isInGroup(std::string_view position, EducationType branch, int group);
};

} // namespace brisfolk
