#pragma once

#include "core/data/Staff.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisfolk {

/// A candidate at the employment agency: a manager if it has skills, else a worker.
struct CV {
    int id = 0; ///< within the batch
    std::string name;
    double loss = 0; ///< dollars a second

    // A worker's terms.
    int time = 0;      ///< minutes of one job
    double income = 0; ///< dollars of one job

    // A manager's.
    std::vector<ManagerSkill> skills;
    std::vector<int> params;

    bool isManager() const { return !skills.empty(); }
    double incomePerS() const { return income / (time * 60); }
    /// How many times over a worker earns its cost.
    double rating() const { return isManager() ? 10 : incomePerS() / loss; }

    Worker toWorker() const { return {.name = name, .loss = loss, .income = income, .time = 1.0 * time}; }
    Manager toManager() const { return {.name = name, .loss = loss, .skills = skills, .params = params}; }

    bool operator==(const CV&) const = default;
};

/// A batch as the local settings keep it.
std::string encodeCVs(const std::vector<CV>& cvs);
/// Nothing for a text that is no list of candidates.
std::optional<std::vector<CV>> decodeCVs(std::string_view text);

} // namespace brisfolk
