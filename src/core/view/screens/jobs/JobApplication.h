#pragma once

#include "core/managers/career/Positions.h"

namespace brisfolk {

/// Asking for a job or a raise, from the odds to the answer. An application outlives the row that began it:
/// the wheel and the popups hold a copy of the offer, and the job changes when the player accepts the answer.
class JobApplication {
public:
    JobApplication() = delete;

    /// The player has the education for the job, and it pays more or asks more than the current one.
    static bool isOpen(const JobOffer& offer);
    static bool isCurrentJob(const JobOffer& offer);

    /// From 0 to 1. Nobody is refused their first job.
    static double baseChance(const JobOffer& offer);
    /// Climbs from 0 to the base chance as the penalty runs out.
    static double effectiveChance(const JobOffer& offer);

    static void submit(const JobOffer& offer);
};

} // namespace brisfolk
