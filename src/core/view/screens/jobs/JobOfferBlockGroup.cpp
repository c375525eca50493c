/*
 * Shows one job offer and keeps its button and chance in step with the player. `update` sets the
 * label, opens or shuts the button and ends in `onXP`, which refreshes the chance alone and also
 * runs by itself when the penalty changes. A press hands the offer to `JobApplication`.
 */
#include "core/view/screens/jobs/JobOfferBlockGroup.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/screens/jobs/JobApplication.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/tween/Tween.h"

namespace brisfolk {
namespace {

/// What the chance and its margins take to the left of the button.
constexpr double CHANCE_ROOM = 120;

} // namespace

JobOfferBlockGroup::JobOfferBlockGroup(JobOffer data, Sprite& container)
    : Block(container), offer(std::move(data)) {
    requirements = {.level = offer.level,
                    .prestige = offer.prestige,
                    .eduType = offer.eduType,
                    .eduLevel = offer.eduLevel};
    // The label is provisional: `update` below replaces it if this is the player's current job.
    preprepareView({.title = offer.name,
                    .description = "$" + NumParser::parse(offer.salary) + Texts::UTIL_PER_CLICK,
                    .btnLabel = Texts::BUTTON_APPLY});
    addListener(player().data(), changed(&Data::xpPenalty), &JobOfferBlockGroup::onXP);
    update();
}

void JobOfferBlockGroup::update() {
    proceedBtn->setText(JobApplication::isCurrentJob(offer) ? Texts::BUTTON_RAISE : Texts::BUTTON_APPLY);
    proceedBtn->setIsEnabled(JobApplication::isOpen(offer));
    proceedTF->setVisible(isEnabled());
    onXP();
}

bool JobOfferBlockGroup::isEnabled() const {
    // The first half is the answer of `JobApplication::isOpen` at the last `update`, so it is only
    // as fresh as that call.
    return proceedBtn->isEnabled() && proceedBtn->metRequirements();
}

void JobOfferBlockGroup::onProceedBtn() {
    JobApplication::submit(offer);
}

void JobOfferBlockGroup::onXP() {
    if (!isEnabled() || JobApplication::baseChance(offer) == 1)
        return proceedTF->setText("");

    // A base chance of 0.5 with half of the penalty left shows as 25%.
    const int percent = toInt32(JobApplication::effectiveChance(offer) * 100);
    proceedTF->setText(Texts::CHANCE + ": " + std::to_string(percent) + "%");
    titleTF->fitWidth(getLocalX(*proceedBtn) - CHANCE_ROOM - Style::CONTENT_MARGIN);
    // A pulse under way is left to finish, or frequent changes of the penalty would keep starting
    // it over.
    if (player().data().xpPenalty != 0 && !isTweening(*proceedTF)) {
        proceedTF->setAlpha(1);
        tween(*proceedTF, 0.5, {.alpha = 0.5}, {.repeat = 1, .yoyo = true});
    }
}

} // namespace brisfolk
