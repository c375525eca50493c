/*
 * Decides whether an offer is open to the player, works out the odds and carries an application
 * through to its answer. `submit` sorts the cases by pay, level and prestige, and an offer that
 * passes them goes to `draw`, which ends in `accept` or `reject`. Nothing here changes the job
 * directly: `takingJob` makes a callback that does so once a popup runs it.
 */
#include "core/view/screens/jobs/JobApplication.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/Sounds.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/GameContext.h"
#include "core/view/Shell.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/ui/TopBar.h"
#include "platform/runtime/System.h"

#include <charconv>

namespace brisfolk {
namespace {

// True if the offer asks for a higher group than the current job within the same branch, or if it
// leaves the basic branch for another one.
bool requiresMoreEducation(const JobOffer& offer) {
    const Data& data = player().data();
    // A position reads "branch|group|row".
    const std::string_view position = data.position;
    // Without a position there is nothing to compare. The test also keeps the offset of 2 below
    // inside the text.
    if (position.size() < 3)
        return false;
    const bool inBasicJob = static_cast<EducationType>(position.front()) == EducationType::BASIC;
    int group = 0;
    // Parsing stops at the second bar, so "x|12|3" gives 12. If no digit follows the first bar,
    // `group` stays 0.
    std::from_chars(position.data() + 2, position.data() + position.size(), group);

    const bool basicOffer = offer.eduType == EducationType::BASIC;
    // Outside the basic branch an offer's level is one above its group: level 3 is compared as
    // group 2, but a basic level 3 as group 3.
    const int offerGroup = basicOffer ? offer.eduLevel : offer.eduLevel - 1;
    return (data.eduType == offer.eduType && group < offerGroup) || (inBasicJob && !basicOffer);
}

Popup::Callback takingJob(const JobOffer& offer) {
    // The answer may come when the player object is already gone, so the reference is tested
    // before use.
    return [applicant = Ref(player()), offer] {
        if (applicant)
            applicant->setNewJob(offer.position, offer.salary, offer.xpPenalty);
    };
}

void showAnswer(const std::string& title, const std::string& text, Sounds::Jingle jingle,
                Popup::Callback onOk) {
    shell().addPopup(std::make_unique<GenericPopup>(title, text, Texts::BUTTON_OK, std::move(onOk)), false);
    Sounds::playJingle(jingle);
}

void accept(const JobOffer& offer, const std::string& advice = "") {
    showAnswer(Texts::POPUP_TITLE_CONGRATULATIONS,
               JobApplication::isCurrentJob(offer) ? Texts::POPUP_RAISE_SUCCESS
                                                   : Texts::POPUP_APPLY_SUCCES + advice,
               Sounds::SUCCESS, takingJob(offer));
}

void reject() {
    showAnswer(Texts::POPUP_TITLE_DISAPOINTED, Texts::POPUP_APPLY_FAILED, Sounds::FAIL,
               player().failNewJobAttemp());
}

void draw(const JobOffer& offer) {
    const double chance = JobApplication::effectiveChance(offer);
    // The outcome is settled before the wheel turns, and the wheel is given it to show. With a
    // chance of 0.4, a result of 0.39 wins and one of 0.4 loses.
    const double result = randomUnit();
    // A player without experience skips the wheel and gets the job at once, with a piece of advice
    // added.
    if (player().data().xp <= 0)
        return accept(offer, "\n\n" + Texts::INSTRUCTION_EARN_20_DOLLARS);
    shell().showWheel(chance, result, [offer, won = result < chance] { won ? accept(offer) : reject(); });
}

} // namespace

bool JobApplication::isOpen(const JobOffer& offer) {
    return JobsAndEducation::isPlayerMeetingRequiredEducation(player(), offer) &&
           (offer.salary > player().data().salary || requiresMoreEducation(offer));
}

bool JobApplication::isCurrentJob(const JobOffer& offer) {
    return offer.position == player().data().position;
}

double JobApplication::baseChance(const JobOffer& offer) {
    return player().data().salary == 0 ? 1 : offer.chance;
}

double JobApplication::effectiveChance(const JobOffer& offer) {
    const Data& data = player().data();
    // With 30 of a penalty of 120 left, `penaltyLeft` is 0.25, and a base chance of 0.8 becomes
    // 0.6. The factor 1.0 keeps the division from being done in whole numbers.
    const double penaltyLeft = data.xpPenalty > 0 ? 1.0 * data.xpPenalty / data.currentPenalty : 0;
    return baseChance(offer) * (1 - penaltyLeft);
}

void JobApplication::submit(const JobOffer& offer) {
    const double salary = player().data().salary;
    // Pay is compared first. A worse paid job needs only a confirmation, with no look at level or
    // prestige and no wheel, and equal pay is refused outright.
    if (salary > offer.salary)
        GenericPopup::confirm(Texts::POPUP_HAVE_BETTER_SALARY, Texts::BUTTON_COFIRM, takingJob(offer));
    else if (salary == offer.salary)
        GenericPopup::refuse(Texts::POPUP_INSUFICIENT_LEVEL_DIALOG);
    else if (!JobsAndEducation::isPlayerMeetingRequiredLevel(player(), offer))
        shell().topBar().flashLevel();
    else if (!JobsAndEducation::isPlayerMeetingRequiredPrestige(player(), offer))
        shell().topBar().flashPrestige();
    else
        draw(offer);
}

} // namespace brisfolk
