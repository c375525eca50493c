#pragma once

#include "core/data/ManagerSkills.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brisfolk {

/// A hired worker: costs money every second, and earns in jobs that the player starts and claims.
struct Worker {
    std::string name;
    /// Dollars a second.
    double loss = 0;
    /// Dollars and minutes of one job, before the managers' multipliers.
    double income = 0;
    double time = 0;

    /// The game second at which the started job ends; 0 while idle.
    double readyTime = 0;
    /// Dollars and seconds of the started job, fixed at its start; 0 while idle.
    double currentIncome = 0;
    double currentTime = 0;

    /// One to five, for how many times over the worker earns their cost.
    std::string stars() const;

    bool operator==(const Worker&) const = default;
};

/// A hired manager: costs money every second, and improves the whole staff.
struct Manager {
    std::string name;
    /// Dollars a second.
    double loss = 0;
    std::vector<ManagerSkill> skills;
    /// One for each skill, in the same order.
    std::vector<int> params;

    /// 0, which changes nothing, for a skill that the manager lacks.
    int paramOf(ManagerSkill skill) const {
        const auto found = std::ranges::find(skills, skill);
        return found == skills.end() ? 0 : params[found - skills.begin()];
    }

    /// A line for each skill.
    std::string describeSkills() const;

    bool operator==(const Manager&) const = default;
};

} // namespace brisfolk
