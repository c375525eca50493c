#include "core/view/screens/Block.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Textures.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/components/LayerMarkers.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {
namespace {

constexpr int ROW_WIDTH = GameContext::WIDTH;
constexpr int MARGIN = Style::CONTENT_MARGIN;
constexpr int DESCRIPTION_WIDTH = 320;
constexpr int DESCRIPTION_WIDTH_BESIDE_REWARD = 230;
constexpr int PROCEED_TEXT_WIDTH = 200;
/// From the top of the button to the top of a price tag.
constexpr int TAG_DROP = 8;
/// Left of a price tag, before the next tag; and left of the last tag, before the description ends.
constexpr int PRICE_TAG_SPACE = 30;
constexpr int DESCRIPTION_SPACE = 10;
constexpr int TITLE_SPACE = 8;

/// Answers whether the tag had to change.
template <class Tag, class Amount>
bool showAmount(Tag* tag, std::optional<Amount> amount) {
    if (!tag || !amount || tag->amount() == *amount)
        return false;
    tag->setAmount(*amount);
    return true;
}

} // namespace

void Block::preprepareView(const BlockView& view) {
    titleTF = &add<ExtTextField>("BMDC");
    titleTF->setText(view.title);
    setChildPosition(*titleTF, MARGIN, Style::CONTENT_MARGIN_TOP);
    descriptionTF = &add<ExtTextField>("DSDL", DESCRIPTION_WIDTH);
    descriptionTF->setText(view.description);
    setChildPosition(*descriptionTF, MARGIN + 1, getLocalY(*titleTF) + titleTF->height() - 2);

    bg = &add<Quad>(ROW_WIDTH, 1, Style::COLOR_BLOCK);
    if (view.hasProgressbar)
        progressbar = &add<Quad>(ROW_WIDTH, Style::PROGRESSBAR_HEIGHT, Style::COLOR_PROGRESSBAR_ACTIVE);
    fitHeight();
    if (view.btnLabel.empty())
        return fitTexts(ROW_WIDTH - MARGIN);

    addButton(view);
    addTags();
    // The tags may have narrowed the description by a line.
    fitHeight();
}

void Block::addButton(const BlockView& view) {
    proceedBtn =
        &add<ExtButton>(&requirements, Textures::BUTTON_REGULAR, "button_pressed", Textures::BUTTON_DISABLED);
    proceedBtn->setText(view.btnLabel);
    setChildPosition(*proceedBtn, ROW_WIDTH - MARGIN - proceedBtn->width(),
                     (bg->height() - proceedBtn->height()) / 2);
    addListener(*proceedBtn, Button::TRIGGERED, &Block::onProceedBtn);

    if (view.showHelpIcon) {
        helpIcon = &add<TopExtImage>("help_icon", true, true);
        alignHelpIcon();
        proceedBtn->manageHelpIcon(*helpIcon);
    }
    proceedTF = &add<ExtTextField>("DSDR", PROCEED_TEXT_WIDTH);
    proceedTF->setText(" ");
    updateLayout();
    titleTF->fitWidth(getLocalX(*proceedBtn) - 8 - MARGIN);
}

void Block::addTags() {
    if (requirements.creditsReward != 0) {
        creditsSpan = &addGroup<CreditsSpan>(requirements.creditsReward, true);
        creditsSpan->setPosition(getLocalX(*proceedBtn) - 5 - creditsSpan->getWidth(),
                                 getLocalY(*proceedBtn) + TAG_DROP);
        fitTexts(getLocalX(*descriptionTF) + DESCRIPTION_WIDTH_BESIDE_REWARD);
        return;
    }
    checkRequirements();
    if (requireLevel)
        addListener(player().data(), Data::LEVEL, &Block::checkRequirements);
    if (requirements.prestige)
        for (const EventType<> type : Requirements::prestigeEvents())
            addListener(player().data(), type, &Block::checkRequirements);
}

void Block::fitHeight() {
    const double bar = progressbar ? Style::PROGRESSBAR_HEIGHT : 0;
    const double height = std::trunc(getLocalY(*descriptionTF) + descriptionTF->height()) + MARGIN + bar;
    bg->setHeight(height);
    if (progressbar)
        setChildPosition(*progressbar, 0, height - bar);
    updateSize();
}

void Block::fitTexts(double rightEdge) {
    titleTF->fitWidth(rightEdge - getLocalX(*titleTF));
    descriptionTF->setWidth(rightEdge - getLocalX(*descriptionTF));
}

void Block::checkRequirements() {
    requireLevel = requirements.lacksLevel();
    requirePrestige = requirements.lacksPrestige();
    syncTags();
}

void Block::updateRequirements(double cash) {
    requirements.cash = cash;
    proceedBtn->requirementsUpdated();
    showAmount(cashSpan, requirements.cash);
}

void Block::enableRequirements() {
    if (std::exchange(requirementsEnabled, true))
        return;
    proceedBtn->enableRequirements();
    syncTags();
}

void Block::disableRequirements() {
    if (!std::exchange(requirementsEnabled, false))
        return;
    proceedBtn->disableRequirements();
    syncTags();
}

void Block::syncTags() {
    if (!proceedBtn || requirements.creditsReward != 0)
        return;
    const bool mismatch = (cashSpan != nullptr) != requirements.cash.has_value() ||
                          (creditsSpan != nullptr) != requirements.credits.has_value() ||
                          (levelSpan != nullptr) != requireLevel ||
                          (prestigeSpan != nullptr) != requirePrestige;
    if (mismatch || !requirementsEnabled) {
        removeTag(cashSpan);
        removeTag(creditsSpan);
        removeTag(levelSpan);
        removeTag(prestigeSpan);
        updateSpans();
    }
    if (updateTagAmounts() || mismatch)
        proceedBtn->requirementsUpdated();
}

bool Block::updateTagAmounts() {
    const std::array changes{
        showAmount(cashSpan, requirements.cash), showAmount(creditsSpan, requirements.credits),
        showAmount(levelSpan, requirements.level), showAmount(prestigeSpan, requirements.prestige),
        showAmount(energySpan, requirements.energy)};
    return std::ranges::count(changes, true) > 0;
}

void Block::updateSpans() {
    // The cursor walks left from the button, tag by tag.
    double cursor = getLocalX(*proceedBtn) - 8;
    if (!requirementsEnabled)
        return fitTextsLeftOf(cursor);
    if (requirements.cash) {
        if (!cashSpan)
            cashSpan = &addGroup<CashSpan>(*requirements.cash, requirements.pers);
        placePriceTag(*cashSpan, cashSpan->getWidth(), cursor);
    }
    if (requirements.credits) {
        if (!creditsSpan)
            creditsSpan = &addGroup<CreditsSpan>(*requirements.credits, false);
        placePriceTag(*creditsSpan, creditsSpan->getWidth(), cursor);
    }
    if (requireLevel && requirements.level)
        placeResourceTag(levelSpan, Resource::LEVEL, *requirements.level, cursor);
    if (requirePrestige && requirements.prestige)
        placeResourceTag(prestigeSpan, Resource::PRESTIGE, *requirements.prestige, cursor);
    if (requirements.energy)
        placeResourceTag(energySpan, Resource::ENERGY, *requirements.energy, cursor);
    fitTextsLeftOf(cursor);
}

void Block::fitTextsLeftOf(double cursor) {
    // The title keeps clear of the leftmost tag; the description, which starts a little further in, wraps a
    // little short of it.
    double tagsLeft = getLocalX(*proceedBtn);
    for (const DisplayObjectGroup* tag : std::initializer_list<const DisplayObjectGroup*>{
             cashSpan, creditsSpan, levelSpan, prestigeSpan, energySpan})
        if (tag)
            tagsLeft = std::min<double>(tagsLeft, tag->x());
    titleTF->fitWidth(tagsLeft - TITLE_SPACE - getLocalX(*titleTF));
    descriptionTF->setWidth(cursor - DESCRIPTION_SPACE);
}

void Block::placePriceTag(DisplayObjectGroup& tag, double tagWidth, double& cursor) {
    tag.setPosition(cursor + 3 - tagWidth, getLocalY(*proceedBtn) + TAG_DROP);
    cursor -= tagWidth + PRICE_TAG_SPACE;
}

void Block::placeResourceTag(ResourceSpan*& tag, Resource type, double amount, double& cursor) {
    if (!tag)
        tag = &addGroup<ResourceSpan>(type, amount);
    tag->setPosition(cursor - tag->width(), getLocalY(*proceedBtn) + proceedBtn->height() / 2 + 2);
    cursor -= tag->width() + 10;
}

void Block::updateLayout() {
    proceedTF->setPivot(proceedTF->width(), proceedTF->height() / 2);
    setChildPosition(*proceedTF, getLocalX(*proceedBtn) - MARGIN,
                     getLocalY(*proceedBtn) + proceedBtn->height() / 2);
}

void Block::alignHelpIcon() {
    if (helpIcon)
        setChildPosition(*helpIcon, getLocalX(*proceedBtn) + proceedBtn->width() - 5,
                         getLocalY(*proceedBtn) + 5);
}

void Block::setProgress(double fraction) {
    progressbar->setWidth(ROW_WIDTH * std::min(fraction, 1.0));
}

} // namespace brisfolk
