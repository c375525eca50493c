#include "core/managers/company/Company.h"

#include "core/Player.h"
#include "core/utils/GameContext.h"

namespace brisfolk {

namespace {

bool followsCurrentState(const Research& research) {
    const Data& data = player().data();
    return research.requiredCompanyType == data.companyType &&
           research.requiredCompanyLevel == data.companyLevel;
}

Data::NumberField fieldOf(ResearchPrize::Kind kind) {
    using enum ResearchPrize::Kind;
    switch (kind) {
    case WORKER_SLOT: return &Data::workerSlot;
    case MANAGER_SLOT: return &Data::managerSlot;
    case SALARY_EXTRA: return &Data::salaryExtra;
    case SALARY_MULTIPLIER: return &Data::salaryMultiplier;
    case REFILLS: return &Data::refills;
    case LOTTERIES: return &Data::lotteries;
    case CREDITS: return &Data::credits;
    case CASH: break;
    }
    return &Data::cash;
}

} // namespace

std::vector<Research> Company::getCurrentResearches() {
    const Data& data = player().data();
    return Researches::getResearches(data.companyType, data.companyLevel);
}

ResearchStatus Company::getStatus(const Research& research) {
    using enum ResearchStatus;
    const Data& data = player().data();
    if (research.companyType != data.companyType) {
        const bool followsAnyHigherBranch =
            research.requiredCompanyType == CompanyType::BASIC && data.companyType != CompanyType::BASIC;
        return followsCurrentState(research) || followsAnyHigherBranch ? AVAILABLE : UNAVAILABLE;
    }
    if (research.companyLevel != data.companyLevel)
        return research.companyLevel < data.companyLevel ? FINISHED : UNAVAILABLE;
    if (!data.researchActive)
        return AVAILABLE;
    return data.researchFinished ? READY : CURRENT;
}

std::optional<Research> Company::findStartableResearch() {
    for (const Research& research : getCurrentResearches()) {
        if (!research.isComplete && followsCurrentState(research) && player().getLevel() >= research.level)
            return research;
    }
    return std::nullopt;
}

Addition Company::toAddition(const ResearchPrize& prize) {
    return add(fieldOf(prize.kind), prize.amount);
}

bool Company::isLocked() {
    return player().getEducationStage() == EducationStage::BASIC;
}

} // namespace brisfolk
