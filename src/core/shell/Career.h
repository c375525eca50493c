#pragma once

#include "platform/storage/Storage.h"

// Where one career ends and the next begins, as far as the stores are concerned.
namespace brisfolk {

/// The record to start a life from. One without an avatar is cleared first, but for what an earlier career
/// has left to it.
const Json& recordToStartFrom();

/// Replaces the stored life with what the next one inherits, in one commit, and decides whether the ended
/// life counts as a generation.
void endCareer(bool startTutorial, bool restartChallenges);

/// The avatar minute at which a player who is found bankrupt must have crossed the line.
double estimateBankruptcyAge();

} // namespace brisfolk
