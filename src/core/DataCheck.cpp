#include "core/DataCheck.h"

#include "core/Data.h"
#include "core/managers/career/Courses.h"
#include "core/managers/career/Positions.h"
#include "core/managers/company/Researches.h"

namespace brisfolk {

namespace {

/// For a record that is only looked at.
struct NoAccrual : AccrualRates {
    double getPassiveIncome() const override { return 0; }
    double getRegenerationPerSecond() const override { return 0; }
    int getMaxEnergy() const override { return 0; }
};

bool hasKnownEducation(const Data& data) {
    const bool begunACourse = data.eduActive || data.eduType != EducationType::BASIC;
    return data.eduLevel >= (begunACourse ? 1 : 0) && data.eduLevel <= Courses::getCoursesNum(data.eduType);
}

bool hasKnownCompany(const Data& data) {
    return data.companyLevel + (data.researchActive ? 1 : 0) <= Researches::getResearchNum(data.companyType);
}

bool hasKnownJob(const Data& data) {
    return data.position.empty() || Positions::exists(data.position);
}

/// The job offers scale their chance by the share of the penalty still to go.
bool hasPenaltyWithinItsStart(const Data& data) {
    return data.xpPenalty <= data.currentPenalty;
}

} // namespace

bool isSoundRecord(const Json& record) {
    const NoAccrual rates;
    Data data(rates);
    return data.load(record) && hasKnownEducation(data) && hasKnownCompany(data) && hasKnownJob(data) &&
           hasPenaltyWithinItsStart(data);
}

} // namespace brisfolk
