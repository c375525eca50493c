#pragma once

#include "core/DataChange.h"
#include "core/managers/company/Researches.h"

#include <optional>

namespace brisfolk {

enum class ResearchStatus { AVAILABLE, CURRENT, READY, FINISHED, UNAVAILABLE };

/// The researches as they stand for the player's company.
class Company {
public:
    Company() = delete;

    static std::vector<Research> getCurrentResearches();
    static ResearchStatus getStatus(const Research& research);
    /// The first research that follows from the company's state and that the player's level allows.
    static std::optional<Research> findStartableResearch();
    /// The prize as a change of the record.
    static Addition toAddition(const ResearchPrize& prize);

    /// Free of charge. The first research of another branch moves the company into that branch.
    static void startResearch(const Research& research);
    /// Books the prize and moves the company one research on. Does nothing unless the research is ready.
    static void claimResearch(const Research& research);

    /// The office opens once the basic education is complete.
    static bool isLocked();
};

} // namespace brisfolk
