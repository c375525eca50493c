#include "core/view/screens/jobs/CandidatesHeaderGroup.h"

#include "core/Player.h"
#include "core/data/PremiumGoodsPrice.h"
#include "core/data/Texts.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/ui/Payment.h"
#include "core/view/ui/components/CreditsSpan.h"

namespace brisfolk {
namespace {

constexpr double UPDATE_MILLISECONDS = 5000;

} // namespace

CandidatesHeaderGroup::CandidatesHeaderGroup(Sprite& container) : HeaderGroup(container) {
    button->setText(Texts::BUTTON_REFRESH_NOW);
    // A refresh builds this header anew under the finger, and a double tap would pay for a second batch.
    button->ignoreRepeatTaps();
    update();
    interval.repeat(UPDATE_MILLISECONDS, [this] { update(); });
}

void CandidatesHeaderGroup::update() {
    const int seconds = game().jobsAndEducation().getTimeToNewCVs().value_or(0);
    setTitle(Texts::JOBS_NEW_CANDIDATES_TIME + "\n" + NumParser::parseTime(seconds / 60.0));
    if (const int price = PremiumGoodsPrice::getTimeShortCost(seconds); price != requirements.credits)
        setPrice(price);
}

void CandidatesHeaderGroup::setPrice(int price) {
    requirements.credits = price;
    button->requirementsUpdated();

    // A new tag, since one keeps its width.
    if (priceTag)
        removeGroup(*priceTag);
    priceTag = &addGroup<CreditsSpan>(price, false);
    priceTag->setPosition(getLocalX(*button) - 5 - priceTag->getWidth(), getLocalY(*button) + 8);
}

void CandidatesHeaderGroup::onButton() {
    const int price = *requirements.credits;
    if (!requireGems(price, "cvs"))
        return;
    player().setAndChange({}, {brisfolk::add(&Data::credits, -price)});
    // The new batch announces itself, and the page then replaces this header.
    game().jobsAndEducation().getCVs(true);
    analytics().trackPremiumItem(Analytics::CANDIDATES, price);
}

} // namespace brisfolk
