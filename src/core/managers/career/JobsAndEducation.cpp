/*
 * Serves job offers from a cache, checks offers against the player, and keeps a batch of
 * candidates that ages with the game clock. A batch comes from makeCVs or, through loadCVs, from
 * the local settings. Both ways lead to checkCVsAvailability, which trims the batch by age,
 * announces it and sets the timer for the next step. That timer leads back to the check or, once
 * the last age has passed, to a new batch.
 */
#include "core/managers/career/JobsAndEducation.h"

#include "core/Player.h"
#include "core/managers/career/CVGenerator.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/LocalSettings.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/System.h"

#include <algorithm>

namespace brisfolk {

namespace {

constexpr double BATCH_SECONDS = JobsAndEducation::CVsInterval * 60;
/// A check comes this many milliseconds late, so that the age it waits for has surely passed.
constexpr double CHECK_MARGIN = 500;

double now() {
    return game().clock().getCurrentTime();
}

} // namespace

std::vector<JobOffer>& JobsAndEducation::getJobOffers(EducationType eduType, int playerLevel, int eduLevel) {
    const int level = std::max(playerLevel, 1);
    // The generator is not given eduLevel, but a change of it still renews the list and drops what
    // callers wrote into the old one.
    const OffersQuery query{eduType, level, eduLevel};
    const int second = toInt32(runTimer() / 1000);
    if (query != cachedOffersQuery || second - cachedOffersTime >= offersTimeout) {
        cachedOffers = Positions::generateJobOffers(eduType, level, getConuncture());
        cachedOffersQuery = query;
        cachedOffersTime = second;
    }
    return cachedOffers;
}

std::vector<JobOffer>& JobsAndEducation::getCurrentJobOffers() {
    return getJobOffers(player().data().eduType, player().getLevel(), player().data().eduLevel);
}

int JobsAndEducation::getConuncture() {
    // A full swing takes 2π * 3600, about 22,600 game seconds. At 3600 the sum is 116.8 before it
    // becomes an integer.
    return toInt32(100 + 20 * std::sin(now() / 3600));
}

bool JobsAndEducation::isPlayerMeetingRequiredLevel(const Player& player, const JobOffer& offer) {
    return player.getLevel() >= offer.level;
}

bool JobsAndEducation::isPlayerMeetingRequiredEducation(const Player& player, EducationType eduType,
                                                        int eduLevel) {
    const Data& data = player.data();
    // Outside the offer's branch only basic jobs pass, whatever level they name, which is how a
    // graduate qualifies for them.
    if (data.eduType != eduType)
        return eduType == EducationType::BASIC;
    // At level 3 with a course running, a job that asks for 2 passes and one that asks for 3 does
    // not.
    return data.eduLevel > eduLevel || (data.eduLevel == eduLevel && !data.eduActive);
}

bool JobsAndEducation::isPlayerMeetingRequiredEducation(const Player& player, const JobOffer& offer) {
    return isPlayerMeetingRequiredEducation(player, offer.eduType, offer.eduLevel);
}

bool JobsAndEducation::isPlayerMeetingRequiredPrestige(const Player& player, const JobOffer& offer) {
    return player.getTotalPrestige() >= offer.prestige;
}

bool JobsAndEducation::isPlayerWorkedEnaughtOnCurrentPosition(const Player& player) {
    // Generated offers carry a penalty of 50; while the record's is above 0,
    // isPlayerMeetingRequirements refuses every offer.
    return player.data().xpPenalty <= 0;
}

bool JobsAndEducation::isPlayerMeetingRequirements(const Player& player, const JobOffer& offer) {
    return isPlayerMeetingRequiredLevel(player, offer) && isPlayerMeetingRequiredEducation(player, offer) &&
           isPlayerMeetingRequiredPrestige(player, offer) && isPlayerWorkedEnaughtOnCurrentPosition(player);
}

std::vector<Course> JobsAndEducation::getCurrentCourses() {
    const Data& data = player().data();
    return Courses::getCourses(data.eduType, data.eduLevel, data.eduActive);
}

void JobsAndEducation::loadCVs() {
    const auto text = LocalSettings::getproperty(LocalSettings::CVS);
    if (!text)
        return;
    cachedCVs = decodeCVs(*text);
    cachedCVsTime = LocalSettings::getproperty(LocalSettings::CVS_TIME).value_or(0);
    // Compares fixed windows of 14,400 seconds, not ages: a batch made at 14,000 and restored at
    // 14,500 is replaced although it is only 500 seconds old.
    const bool sameWindow = std::trunc(cachedCVsTime / BATCH_SECONDS) == std::trunc(now() / BATCH_SECONDS);
    if (cachedCVs && sameWindow)
        checkCVsAvailability();
    else
        makeCVs();
}

const std::vector<CV>& JobsAndEducation::getCVs(bool fresh) {
    if (fresh || !cachedCVs)
        makeCVs();
    return *cachedCVs;
}

// An unknown id leaves the batch as it is, and the event goes out even when there is no batch.
void JobsAndEducation::removeCV(int id) {
    if (cachedCVs) {
        if (const auto cv = std::ranges::find(*cachedCVs, id, &CV::id); cv != cachedCVs->end())
            cachedCVs->erase(cv);
        storeCVs();
    }
    game().events().dispatchEvent(CVS_CHANGE);
}

std::optional<int> JobsAndEducation::getTimeToNewCVs() const {
    if (!cachedCVs)
        return std::nullopt;
    return std::max(0, toInt32(BATCH_SECONDS - (now() - cachedCVsTime)));
}

bool JobsAndEducation::isMaxCVs() const {
    return cachedCVs && cachedCVs->size() == CVsNum;
}

void JobsAndEducation::makeCVs() {
    cachedCVs = generateCVs(CVsNum);
    // Must be set before the check, which derives the age from it; the time of an older batch
    // would get the new candidates trimmed at once.
    cachedCVsTime = std::trunc(now());
    checkCVsAvailability();
    storeCVs();
    LocalSettings::setproperty(LocalSettings::CVS_TIME, cachedCVsTime);
}

// The trimming is not stored: a restored batch is trimmed again by its age.
void JobsAndEducation::checkCVsAvailability() {
    const double age = now() - cachedCVsTime;
    // At an age of 70 minutes, 30 and 60 have passed, so at most 6 - 2 = 4 candidates stay. A
    // batch that removals have already brought down to 4 loses none.
    const auto expired =
        std::ranges::count_if(CVsPersistance, [&](int minutes) { return minutes < age / 60; });
    if (const auto surplus = std::ssize(*cachedCVs) - (CVsNum - expired); surplus > 0)
        cachedCVs->erase(cachedCVs->begin(), cachedCVs->begin() + surplus);

    scheduleCVsCheck(age);
    // Fails once a candidate has expired or been removed, so a restored batch older than 30
    // minutes raises CVS_CHANGE alone.
    if (isMaxCVs())
        game().events().dispatchEvent(NEW_CVS);
    game().events().dispatchEvent(CVS_CHANGE);
}

void JobsAndEducation::scheduleCVsCheck(double age) {
    const auto delayUntil = [&](int minutes) {
        return std::max(0.0, (minutes * 60 - age) * 1000 + CHECK_MARGIN);
    };
    // At an age of 1000 seconds the next mark is 1800, which gives a wait of 800,500 milliseconds.
    // Past the last mark the wait shrinks to 0 at the least, and makeCVs takes over from the
    // check.
    const auto next = std::ranges::find_if(CVsPersistance, [&](int minutes) { return age < minutes * 60; });
    if (next != CVsPersistance.end())
        cvsCheckTimeout.once(delayUntil(*next), [this] { checkCVsAvailability(); });
    else
        cvsCheckTimeout.once(delayUntil(CVsInterval), [this] { makeCVs(); });
}

void JobsAndEducation::storeCVs() const {
    LocalSettings::setproperty(LocalSettings::CVS, encodeCVs(*cachedCVs));
}

} // namespace brisfolk
