#include "core/view/screens/jobs/CandidatesHeaderGroup.h"

#include "core/Player.h"
#include "core/data/PremiumGoodsPrice.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/data/Textures.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/ui/Payment.h"
#include "core/view/ui/components/CreditsSpan.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {
namespace {

constexpr double UPDATE_MILLISECONDS = 5000;
/// The page's top margin lies above the header, so its contents sit a little high to look centred.
constexpr double MIDDLE = (CandidatesHeaderGroup::HEIGHT - Style::BLOCK_MARGIN_TOP) / 2.0;

} // namespace

CandidatesHeaderGroup::CandidatesHeaderGroup(Sprite& container)
    : DisplayObjectGroup(container), titleTF(&add<ExtTextField>("DSDL")),
      refreshBtn(&add<ExtButton>(&requirements, Textures::BUTTON_REGULAR, "button_pressed",
                                 Textures::BUTTON_DISABLED)) {
    refreshBtn->setText(Texts::BUTTON_REFRESH_NOW);
    setChildPosition(*refreshBtn, GameContext::WIDTH - Style::CONTENT_MARGIN - refreshBtn->width(),
                     MIDDLE - refreshBtn->height() / 2);
    addListener(*refreshBtn, Button::TRIGGERED, &CandidatesHeaderGroup::onRefreshBtn);

    update();
    setChildPosition(*titleTF, Style::CONTENT_MARGIN, MIDDLE - titleTF->height() / 2);
    interval.repeat(UPDATE_MILLISECONDS, [this] { update(); });
}

void CandidatesHeaderGroup::update() {
    const int seconds = game().jobsAndEducation().getTimeToNewCVs().value_or(0);
    titleTF->setText(Texts::JOBS_NEW_CANDIDATES_TIME + "\n" + NumParser::parseTime(seconds / 60.0));
    if (const int price = PremiumGoodsPrice::getTimeShortCost(seconds); price != requirements.credits)
        setPrice(price);
}

void CandidatesHeaderGroup::setPrice(int price) {
    requirements.credits = price;
    refreshBtn->requirementsUpdated();

    // A new tag, since one keeps its width.
    if (priceTag)
        removeGroup(*priceTag);
    priceTag = &addGroup<CreditsSpan>(price, false);
    priceTag->setPosition(getLocalX(*refreshBtn) - 5 - priceTag->getWidth(), getLocalY(*refreshBtn) + 8);
}

void CandidatesHeaderGroup::onRefreshBtn() {
    const int price = *requirements.credits;
    if (!requireGems(price, "cvs"))
        return;
    player().setAndChange({}, {brisfolk::add(&Data::credits, -price)});
    // The new batch announces itself, and the page then replaces this header.
    game().jobsAndEducation().getCVs(true);
    analytics().track(Analytics::CATEGORY_PREMIUM_ITEM_PURCHASED,
                      {{"item", Analytics::CANDIDATES}, {"cost", price}});
}

} // namespace brisfolk
