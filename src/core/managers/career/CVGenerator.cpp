/*
 * Draws random candidates for the employment agency. Each one gets a name and a tier, and the tier
 * sets the range of its cost and of its skills or earnings. A batch starts with a manager in about
 * half the cases, and workers fill it up to the count. Only the workers are sorted, so a manager
 * stays in front.
 */
#include "core/managers/career/CVGenerator.h"

#include "core/managers/career/NameGenerator.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/System.h"

#include <algorithm>

namespace brisfolk {

namespace {

constexpr double MANAGER_CHANCE = 0.5;
constexpr double UNIQUE_CHANCE = 0.05;
// Includes the unique share: a draw from 0.05 up to 0.25 is good, which leaves 20% for good and
// 75% for ordinary.
constexpr double GOOD_CHANCE = 0.25;

/// A skill's value is `base` and up to `spread` more.
struct Range {
    int base;
    int spread;
};

/// The terms of one class of candidates.
struct Tier {
    Range managerLossCents;
    int percentSkill;
    Range workMultiplier;
    Range extraSlots;

    double workerLoss;
    double workerLossStep;
    int workerRating;
};

constexpr Tier UNIQUE{{200, 300}, 30, {3, 2}, {2, 1}, 0.5, 0.25, 4};
constexpr Tier GOOD{{100, 100}, 20, {2, 1}, {1, 1}, 0.3, 0.1, 3};
constexpr Tier ORDINARY{{50, 50}, 10, {2, 0}, {1, 0}, 0.1, 0.05, 2};

const Tier& drawTier() {
    const double draw = randomUnit();
    if (draw < UNIQUE_CHANCE)
        return UNIQUE;
    return draw < GOOD_CHANCE ? GOOD : ORDINARY;
}

/// Each value above the base is as likely as the others.
int drawAbove(Range range) {
    // With a spread of 3 the result is 1 to 3 above the base; the base itself comes only from a
    // draw of exactly 0.
    return range.base + toInt32(std::ceil(randomUnit() * range.spread));
}

/// The two ends are half as likely as the values between them.
int drawRounded(Range range) {
    // With a spread of 2, a quarter of the draws add 0, half add 1 and a quarter add 2.
    return range.base + toInt32(roundHalfUp(randomUnit() * range.spread));
}

CV drawManager() {
    CV cv{.name = NameGenerator::getName()};
    const Tier& tier = drawTier();
    // A unique manager draws 201 to 500 cents, so it costs 2.01 to 5 dollars a second.
    cv.loss = drawAbove(tier.managerLossCents) / 100.0;
    cv.skills.assign(ManagerSkills::ALL.begin(), ManagerSkills::ALL.end());
    // The values must follow the order of `ManagerSkills::ALL`, since a skill and its value are
    // matched by index.
    cv.params = {drawAbove({tier.percentSkill, 10}), drawRounded(tier.workMultiplier),
                 drawRounded(tier.extraSlots), drawAbove({tier.percentSkill, 10})};

    // Every manager keeps the first skill.
    const int dropped = std::max(1, drawAbove({0, 3}));
    // Both lists lose the same index, or the later values would belong to the wrong skills.
    cv.skills.erase(cv.skills.begin() + dropped);
    cv.params.erase(cv.params.begin() + dropped);
    return cv;
}

// Gives 6 to 8 hours in 15% of the draws, 4 to 6 in 20% and 2 to 4 in the rest.
int drawJobHours() {
    const double band = randomUnit();
    if (band < 0.15)
        return drawRounded({6, 2});
    return drawRounded({band < 0.35 ? 4 : 2, 2});
}

CV drawWorker(int id) {
    CV cv{.id = id, .name = NameGenerator::getName()};
    cv.time = drawJobHours() * 60;
    const Tier& tier = drawTier();
    cv.loss = tier.workerLoss + drawAbove({0, 2}) * tier.workerLossStep;
    // Income is worked back from the rating. An ordinary worker at 0.15 a second on a job of 120
    // minutes earns 0.15 * 2 * 7'200 = 2'160, which `CV::rating` turns back into 2.
    cv.income = cv.loss * tier.workerRating * cv.time * 60;
    return cv;
}

} // namespace

std::vector<CV> generateCVs(int count) {
    std::vector<CV> cvs;
    if (randomUnit() < MANAGER_CHANCE)
        cvs.push_back(drawManager());
    const int firstWorker = static_cast<int>(cvs.size());
    // Ids go on from the manager's 0 and are given before the sort, so they do not tell a worker's
    // place in the list.
    for (int id = firstWorker; id < count; ++id)
        cvs.push_back(drawWorker(id));
    std::ranges::stable_sort(cvs.begin() + firstWorker, cvs.end(), std::greater(), &CV::loss);
    return cvs;
}

} // namespace brisfolk
