#pragma once

#include "core/data/Goods.h"

// What the outside world is told of the player's progress. Each call reads the record at that moment, and
// does nothing on a device that lacks the service.
namespace brisfolk::ProgressReports {

// To the leaderboards.
void submitLevel();
void submitPrestige();
void submitMillionaireAge();

// To analytics.
void trackTutorialStep();
void trackLevel();
void trackEducation();
void trackResearch();
void trackLuxury(LuxuryKind kind);

/// To analytics and, if the challenge has one, to its achievement.
void reportClaimedChallenge(int group, int index);

} // namespace brisfolk::ProgressReports
