#include "core/view/screens/HOF/ChallengeBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/Sounds.h"
#include "core/managers/progress/ProgressReports.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"

namespace brisfolk {
namespace {

constexpr double EXPIRED_ALPHA = 0.5;
/// For each gem of the reward and each level of the player.
constexpr int XP_PER_GEM = 4;

} // namespace

ChallengeBlock::ChallengeBlock(int group, int index, Sprite& container)
    : Block(container), group(group), index(index), challenge(Challenges::getChallenges()[group].list[index]),
      state(storedState()), expired(isOverdue()) {
    if (offersReward())
        requirements.creditsReward = challenge.reward;
    preprepareView({.title = Challenge::getChallengeName(challenge.type),
                    .description = Challenge::getChallengeDescription(challenge.type, challenge.value),
                    .btnLabel = label()});
    updateView();
}

ChallengeState ChallengeBlock::storedState() const {
    const ChallengeStates& states = player().data().challenges;
    const bool stored = group < std::ssize(states) && index < std::ssize(states[group]);
    return stored ? states[group][index] : ChallengeState::OPEN;
}

bool ChallengeBlock::isOverdue() const {
    return game().clock().getAvatarTime() > Challenges::getChallenges()[group].time;
}

const std::string& ChallengeBlock::label() const {
    if (state == ChallengeState::OPEN)
        return expired ? Texts::BUTTON_EXPIRED : Texts::BUTTON_PENDING;
    return isClaimable() ? Texts::BUTTON_CLAIM : Texts::BUTTON_COMPLETE;
}

void ChallengeBlock::updateTime() {
    if (expired || !isOverdue())
        return;
    expired = true;
    updateView();
}

void ChallengeBlock::onChallenges() {
    state = storedState();
    updateView();
}

void ChallengeBlock::onScroll() {
    proceedBtn->setVisible(visible() && !isMissed());
}

void ChallengeBlock::updateView() {
    proceedBtn->setText(label());
    proceedBtn->setIsEnabled(isClaimable());
    onScroll();
    if (!offersReward())
        removeTag(creditsSpan);
    for (ExtTextField* text : {titleTF, descriptionTF})
        text->setAlpha(expired ? EXPIRED_ALPHA : 1);
}

void ChallengeBlock::onProceedBtn() {
    if (storedState() != ChallengeState::REACHED)
        return;
    ChallengeStates states = player().data().challenges;
    states[group][index] = ChallengeState::CLAIMED;
    const int xp = challenge.reward * XP_PER_GEM * player().getLevel();
    player().setAndChange({set(&Data::challenges, std::move(states))},
                          {brisfolk::add(&Data::credits, challenge.reward), brisfolk::add(&Data::xp, xp)});
    Sounds::playJingle(Sounds::SUCCESS);
    ProgressReports::reportClaimedChallenge(group, index);
}

} // namespace brisfolk
