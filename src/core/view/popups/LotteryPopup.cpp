#include "core/view/popups/LotteryPopup.h"

#include "core/Player.h"
#include "core/data/PremiumGoodsPrice.h"
#include "core/data/Texts.h"
#include "core/managers/Sounds.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/NumParser.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/Shell.h"
#include "core/view/popups/PurchasePremiumCurrencyPopup.h"
#include "core/view/popups/ScratchField.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr int PRICE = PremiumGoodsPrice::LOTTERY;
constexpr double RESULT_DELAY_MS = 1000;

constexpr double DESC_HEIGHT = 54;
constexpr double FIELDS_MARGIN = 30;
constexpr double FIELD_PITCH = 150;
/// From the description down to the button.
constexpr double FIELDS_HEIGHT = FIELDS_MARGIN + 2 * FIELD_PITCH + 160;
constexpr double BUTTON_HEIGHT = 61;

bool canPayForCard() {
    const Data& data = player().data();
    return data.lotteries > 0 || data.credits >= PRICE;
}

/// Whether, once this card is paid for, the next one could be too.
bool canPayForAnother() {
    const Data& data = player().data();
    return data.lotteries > 1 || data.credits >= (data.lotteries == 1 ? PRICE : 2 * PRICE);
}

} // namespace

LotteryPopup::LotteryPopup() : Popup([this] { offerCard(guard([this] { close(); })); }) {
    addCloseButton();
    descTF = &addText(Texts::POPUP_LOTTERY_DESC, addTitle(Texts::POPUP_TITLE_LOTTERY).bottomY() + 10);

    // On a low canvas the fields shrink: a card that scrolled would slide away under the scratching finger.
    const double top = descTF->y() + DESC_HEIGHT;
    const double scale = std::min(1.0, (maxContentHeight() - top - BUTTON_HEIGHT) / FIELDS_HEIGHT);
    double y = FIELDS_MARGIN;
    for (ScratchField*& field : fields) {
        field = &container().add<ScratchField>();
        field->setScale(scale);
        field->setPosition((WIDTH - ScratchField::W * scale) / 2, top + y * scale);
        y += FIELD_PITCH;
    }
    addProceedButton(Texts::BUTTON_TRY_AGAIN, top + FIELDS_HEIGHT * scale).setVisible(false);
    centerContent();

    closeOnProceed = canPayForCard();
    addListener(*this, InputEvent::TOUCH, &LotteryPopup::onTouch);
}

void LotteryPopup::offerCard(Callback afterPurchase) {
    if (canPayForCard()) {
        shell().showPopup<LotteryPopup>();
        return;
    }
    auto& gemShop = shell().showPopup<PurchasePremiumCurrencyPopup>(Analytics::LOTTERY);
    gemShop.addListener(player().data(), changed(&Data::credits),
                        [afterPurchase = std::move(afterPurchase), opened = false]() mutable {
                            if (player().data().credits < PRICE || std::exchange(opened, true))
                                return;
                            if (afterPurchase)
                                afterPurchase();
                            shell().showPopup<LotteryPopup>();
                        });
}

void LotteryPopup::onShown() {
    game().progress().removeTaskByType(TaskType::FREE_LOTTERY);
}

void LotteryPopup::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::HOVER || touch.phase == TouchPhase::CANCELLED || isClosing())
        return;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const Point point = touch.locationIn(*fields[index]);
        if (!ScratchField::holds(point))
            continue;
        if (!selectedField && canPayForCard())
            choose(index);
        if (fields[index] == selectedField)
            selectedField->scratch(point);
    }
}

void LotteryPopup::choose(std::size_t index) {
    selectedField = fields[index];
    selectedField->choose();
    // Judged on the payment alone: a next card that a ticket or gem prize pays for opens over this one.
    closeOnProceed = closeOnProceed && canPayForAnother();
    const bool byTicket = player().data().lotteries > 0;
    dealPrizes(index);

    // The card is paid and won in one change, so that no close or crash in the next second can keep the
    // payment without the prize. Only the telling waits, and it belongs to the life, not to the popup.
    const Prize& prize = prizes[index];
    auto announce = Lottery::award(
        prize, {byTicket ? brisfolk::add(&Data::lotteries, -1) : brisfolk::add(&Data::credits, -PRICE)});
    if (!byTicket)
        analytics().trackPremiumItem(Analytics::LOTTERY, PRICE);
    setTimeout(player(), RESULT_DELAY_MS, [announce = std::move(announce), prize, popup = Ref(*this)] {
        announce();
        Sounds::playJingle(Sounds::SUCCESS);
        if (popup)
            popup->showResult(prize);
    });
}

void LotteryPopup::dealPrizes(std::size_t chosen) {
    if (player().isBeginner()) {
        // Whichever field a beginner picks hides the small cash prize, whose rank of 1 sorts first.
        std::ranges::stable_sort(prizes, {}, [](const Prize& prize) { return NumParser::plain(prize.q); });
        std::rotate(prizes.begin(), prizes.begin() + 1,
                    prizes.begin() + static_cast<std::ptrdiff_t>(chosen) + 1);
    }
    for (std::size_t index = 0; index < fields.size(); ++index)
        fields[index]->setPicture(prizes[index].img);
}

void LotteryPopup::showResult(const Prize& prize) {
    selectedField->uncover();
    int order = 0;
    for (ScratchField* field : fields)
        if (field != selectedField)
            field->reveal(order++);
    // Some descriptions bring their own blank.
    descTF->setText(Texts::POPUP_LOTTERY_DESC_2 + (prize.desc.starts_with(' ') ? "" : " ") + prize.desc);
    proceedBtn->setVisible(true);
}

} // namespace brisfolk
