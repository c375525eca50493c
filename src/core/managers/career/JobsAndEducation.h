#pragma once

#include "core/managers/career/CV.h"
#include "core/managers/career/Courses.h"
#include "core/managers/career/Positions.h"
#include "platform/runtime/Timer.h"

#include <array>
#include <optional>
#include <tuple>

namespace brisfolk {

class Player;

/// What one life is offered in its career: jobs, courses and candidates for its company. It only offers; the
/// rows of the employment agency and of the university change the record.
///
/// A batch of candidates shrinks from its dearest end as it ages and is replaced after four hours. It is kept
/// in the local settings, so it outlasts a restart and even a life.
class JobsAndEducation : public Scope {
public:
    /// On `game().events()`: the batch may have changed.
    static constexpr EventType<> CVS_CHANGE{"cvsChange"};
    /// On `game().events()`, before `CVS_CHANGE`: a full batch has been made or restored.
    static constexpr EventType<> NEW_CVS{"newCVs"};

    static constexpr int CVsNum = 6;
    /// In minutes: the life of a batch, and the ages at which it loses a candidate.
    static constexpr int CVsInterval = 240;
    static constexpr std::array CVsPersistance{30, 60, 120, CVsInterval};
    /// The seconds for which a list of offers stays as it is.
    static constexpr int offersTimeout = 300;

    /// The same list, with whatever callers wrote into it, until the question changes or `offersTimeout` has
    /// passed. Any call may replace it, so keep copies.
    std::vector<JobOffer>& getJobOffers(EducationType eduType, int playerLevel, int eduLevel);
    std::vector<JobOffer>& getCurrentJobOffers();
    /// The state of the economy, which swings between 80 and 120 with the game time.
    static int getConuncture();

    static bool isPlayerMeetingRequiredLevel(const Player& player, const JobOffer& offer);
    /// A running course does not count yet.
    static bool isPlayerMeetingRequiredEducation(const Player& player, EducationType eduType, int eduLevel);
    static bool isPlayerMeetingRequiredEducation(const Player& player, const JobOffer& offer);
    static bool isPlayerMeetingRequiredPrestige(const Player& player, const JobOffer& offer);
    static bool isPlayerWorkedEnaughtOnCurrentPosition(const Player& player);
    static bool isPlayerMeetingRequirements(const Player& player, const JobOffer& offer);

    static std::vector<Course> getCurrentCourses();

    /// Takes over the stored batch, if there is one. Called once, at the start of a life.
    void loadCVs();
    /// Makes a batch when there is none, or when `fresh` is set.
    const std::vector<CV>& getCVs(bool fresh = false);
    void removeCV(int id);
    /// Seconds, never negative. Nothing before the first batch exists.
    std::optional<int> getTimeToNewCVs() const;
    bool isMaxCVs() const;

private:
    using OffersQuery = std::tuple<EducationType, int, int>;

    void makeCVs();
    void checkCVsAvailability();
    void scheduleCVsCheck(double age);
    void storeCVs() const;

    std::vector<JobOffer> cachedOffers;
    std::optional<OffersQuery> cachedOffersQuery;
    int cachedOffersTime = 0; ///< seconds of the run timer

    std::optional<std::vector<CV>> cachedCVs;
    double cachedCVsTime = 0; ///< whole game seconds
    Timer cvsCheckTimeout{*this};
};

} // namespace brisfolk
