/*
 * Moves the player's company through the tree of researches, with all state held in the player's
 * record. startResearch writes the research's branch and level with a running flag, getStatus
 * compares a research with those fields, and claimResearch books the prize and raises the level by
 * one. The level thus counts the completed researches of the branch and is also the index of the
 * one that is running or comes next.
 */
#include "core/managers/company/Company.h"

#include "core/Player.h"
#include "core/utils/Clock.h"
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
        // The first NEUTRAL research names BASIC as its requirement, so a SOLO company at level 3
        // fails followsCurrentState and needs this second way. It checks no level and relies on
        // getCurrentResearches, which lists that research only at a fork.
        const bool followsAnyHigherBranch =
            research.requiredCompanyType == CompanyType::BASIC && data.companyType != CompanyType::BASIC;
        return followsCurrentState(research) || followsAnyHigherBranch ? AVAILABLE : UNAVAILABLE;
    }
    // At company level 2, researches 0 and 1 are finished, and the flags below speak of research
    // 2.
    if (research.companyLevel != data.companyLevel)
        return research.companyLevel < data.companyLevel ? FINISHED : UNAVAILABLE;
    if (!data.researchActive)
        return AVAILABLE;
    return data.researchFinished ? READY : CURRENT;
}

std::optional<Research> Company::findStartableResearch() {
    // At a fork the list begins with a completed research, which is skipped: BASIC at level 3
    // yields the first SOLO research once the player has level 6.
    for (const Research& research : getCurrentResearches()) {
        if (!research.isComplete && followsCurrentState(research) && player().getLevel() >= research.level)
            return research;
    }
    return std::nullopt;
}

Addition Company::toAddition(const ResearchPrize& prize) {
    return add(fieldOf(prize.kind), prize.amount);
}

void Company::startResearch(const Research& research) {
    player().setAndChange({set(&Data::researchActive, true), set(&Data::researchFinished, false),
                           set(&Data::researchReadyTime, game().clock().getCurrentTime() + research.time),
                           set(&Data::companyType, research.companyType),
                           set(&Data::companyLevel, research.companyLevel)});
}

void Company::claimResearch(const Research& research) {
    // Claiming raises the company level past the research's own, which makes it FINISHED, so a
    // second claim adds no second prize.
    if (getStatus(research) == ResearchStatus::READY)
        player().setAndChange({set(&Data::researchActive, false), set(&Data::researchFinished, false)},
                              {toAddition(research.prize), add(&Data::companyLevel, 1)});
}

bool Company::isLocked() {
    return player().getEducationStage() == EducationStage::BASIC;
}

} // namespace brisfolk
