#pragma once

#include "core/data/CompanyType.h"

#include <string>
#include <vector>

namespace brisfolk {

/// What claiming a research adds to the record.
struct ResearchPrize {
    enum class Kind {
        WORKER_SLOT,
        MANAGER_SLOT,
        SALARY_EXTRA,
        SALARY_MULTIPLIER,
        CASH,
        REFILLS,
        LOTTERIES,
        CREDITS
    };

    Kind kind = Kind::CASH;
    int amount = 0;
};

/// A research as the office lists it.
struct Research {
    std::string name;
    std::string desc;    ///< only on a choice
    bool choice = false; ///< starting it chooses its branch
    /// The finance branch follows either of two others, and names the basic one here.
    CompanyType requiredCompanyType = CompanyType::BASIC;
    int requiredCompanyLevel = 0;
    int level = 0; ///< the player's level that it asks for
    ResearchPrize prize;
    std::string img;
    int time = 0; ///< seconds

    // What starting it sets in the record.
    CompanyType companyType = CompanyType::BASIC;
    int companyLevel = 0;

    bool isOpen = false;
    bool isComplete = false;
};

/// The tree of researches: six branches of three, of which a life walks three.
class Researches {
public:
    Researches() = delete;

    /// Always three: the branch's own or, at a fork, its last and the first of each branch that follows.
    static std::vector<Research> getResearches(CompanyType companyType, int companyLevel);
    static int getResearchNum(CompanyType companyType);
};

} // namespace brisfolk
