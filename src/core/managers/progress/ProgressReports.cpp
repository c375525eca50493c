/*
 * Sends the player's progress to the leaderboards and achievements on one side and to analytics on
 * the other. Two private helpers carry the scores and the progress events; the public functions
 * pick the figures from the current record, so a caller must make its change before it reports.
 */
#include "core/managers/progress/ProgressReports.h"

#include "api/Quibro.h"
#include "api/proxy/SocialProxy.h"
#include "core/Player.h"
#include "core/data/Letter.h"
#include "core/managers/progress/Challenges.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/analytics/Analytics.h"
#include "platform/runtime/Arithmetic.h"

namespace brisfolk::ProgressReports {

namespace {

int age() {
    return toInt32(game().clock().getAvatarTime());
}

void submit(std::string_view leaderboard, int score) {
    // Without a social service the score is dropped; nothing here keeps it for later.
    if (SocialProxy* social = Quibro::social())
        social->submitScore(Challenges::getServiceId(leaderboard), score);
}

// The value is a number for a level, and text for the events that need a name or a position as
// well.
template <class Value>
void trackProgress(std::string_view type, const Value& value) {
    analytics().track(Analytics::CATEGORY_PROGRESS, {{"type", type}, {"value", value}, {"age", age()}});
}

/// As in "a/2" or "vehicle/1".
std::string atLevel(std::string_view name, int level) {
    return std::string(name) + "/" + std::to_string(level);
}

} // namespace

void submitLevel() {
    submit(Challenges::LEAD_LEVEL, player().getLevel());
}

void submitPrestige() {
    submit(Challenges::LEAD_PRESTIGE, player().getTotalPrestige());
}

void submitMillionaireAge() {
    submit(Challenges::LEAD_YOUNG_MILLIONAIRE, age());
}

void trackTutorialStep() {
    analytics().track(Analytics::CATEGORY_TUTORIAL, {{"value", player().data().progress}, {"age", age()}});
}

void trackLevel() {
    trackProgress(Analytics::PROGRESS_LEVEL_UP, player().getLevel());
}

void trackEducation() {
    const Data& data = player().data();
    trackProgress(Analytics::PROGRESS_EDUCATION_COMPLETE, atLevel(letterOf(data.eduType), data.eduLevel));
}

void trackResearch() {
    const Data& data = player().data();
    trackProgress(Analytics::PROGRESS_RESEARCH_COMPLETE,
                  atLevel(letterOf(data.companyType), data.companyLevel));
}

void trackLuxury(LuxuryKind kind) {
    // The luxury goes by the name of its field in the record, so renaming that field would change
    // what analytics receives.
    trackProgress(Analytics::PROGRESS_LUXURY_PURCHASED,
                  atLevel(Data::nameOf(Data::luxuryField(kind)), player().getLuxuryLevel(kind)));
}

// Both numbers count from 0: group 1 and index 3 are tracked as "1:3" and lead to
// ACH_REACH_LEVEL_4_IN_2_HOURS. A position outside the table is still tracked, but unlocks
// nothing.
void reportClaimedChallenge(int group, int index) {
    trackProgress(Analytics::PROGRESS_CHALLENGE, std::to_string(group) + ":" + std::to_string(index));
    const std::string achievement = Challenges::getChallengeId(group, index);
    if (SocialProxy* social = Quibro::social(); social && !achievement.empty())
        social->achievmentAccomplished(achievement);
}

} // namespace brisfolk::ProgressReports
