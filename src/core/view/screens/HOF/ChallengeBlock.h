#pragma once

#include "core/managers/progress/Challenges.h"
#include "core/view/screens/Block.h"

namespace brisfolk {

/// The row of one challenge, where its reward is claimed. One that was reached in time can still be claimed
/// after its deadline.
class ChallengeBlock : public Block {
public:
    ChallengeBlock(int group, int index, Sprite& container);

    bool isClaimable() const { return state == ChallengeState::REACHED; }
    /// Notices that the deadline has passed.
    void updateTime();
    /// Reads the state from the record again.
    void onChallenges();
    /// After the row was shown or hidden as a whole.
    void onScroll();

private:
    ChallengeState storedState() const;
    bool isOverdue() const;
    bool isMissed() const { return expired && state == ChallengeState::OPEN; }
    bool offersReward() const { return !isMissed() && state != ChallengeState::CLAIMED; }
    const std::string& label() const;
    void updateView();
    void onProceedBtn() override;

    int group;
    int index;
    const ChallengeRow& challenge;
    ChallengeState state;
    bool expired;
};

} // namespace brisfolk
