#include "core/view/screens/TimedBlock.h"

#include "core/Player.h"
#include "core/data/PremiumGoodsPrice.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/Payment.h"
#include "core/view/ui/RewardedAd.h"
#include "core/view/ui/components/LayerMarkers.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {
namespace {

constexpr int RIGHT_EDGE = GameContext::WIDTH - Style::CONTENT_MARGIN;
constexpr int BUTTON_GAP = 12;
/// With this many seconds left an advert is no longer worth watching, and with these nothing is left to buy.
constexpr double LAST_AD_TIME = 30;
constexpr double LAST_FINISH_TIME = 1;

/// Until the row has something new to show: the next second, or one more pixel of the bar.
double millisecondsToNextChange(double left, double duration) {
    const double perPixel = duration / (GameContext::WIDTH * GameContext::SCALE);
    return std::floor(std::min(std::fmod(left, 1.0), perPixel) * 1000) + 1;
}

} // namespace

void TimedBlock::prepareView(const std::string& title, const std::string& description) {
    preprepareView({.title = title, .description = description, .btnLabel = " ", .hasProgressbar = true});
    // Not left to the button, which would also show it for a price or a level that the player is short of.
    helpIcon = &add<TopExtImage>("help_icon", true, true);
    alignHelpIcon();
    addListener(player().data(), changed(wait.readyTime), [this] {
        if (running)
            onCountdown();
    });
}

void TimedBlock::showLook(const Look& look) {
    stopCountdown();
    // The button now does something else, and a double tap that started the wait must not pay for its end.
    proceedBtn->ignoreRepeatTaps();
    proceedBtn->setText(look.label);
    proceedBtn->setIsEnabled(look.enabled);
    proceedBtn->setIsActive(!look.heldBack);
    helpIcon->setVisible(look.heldBack);
    descriptionTF->setText(look.description);
    progressbar->setVisible(look.fullBar);
    setProgress(1);
}

void TimedBlock::showCountdown() {
    if (running)
        return;
    showLook({.label = Texts::BUTTON_FINISH_NOW, .description = NumParser::timeSpan(0), .fullBar = true});
    running = true;

    const double left = wait.secondsLeft();
    if (left > PremiumGoodsPrice::MIN_AD_TIME)
        addAdButton();
    if (left > 0)
        return showTimeLeft(left);
    // Not at once: the page that is still making this row has to hear of the end.
    countdown.once(0, [this] { onCountdown(); });
}

void TimedBlock::onCountdown() {
    if (const double left = wait.secondsLeft(); left > 0)
        showTimeLeft(left);
    else
        wait.finish();
}

void TimedBlock::showTimeLeft(double left) {
    setPrice(wait.priceToFinish());
    if (left <= LAST_AD_TIME)
        removeAdButton();
    proceedBtn->setIsEnabled(left > LAST_FINISH_TIME);
    descriptionTF->setText(NumParser::timeSpan(toInt32(left)));
    setProgress(std::max(0.0, duration - left) / duration);
    countdown.once(millisecondsToNextChange(left, duration), [this] { onCountdown(); });
}

void TimedBlock::stopCountdown() {
    if (!std::exchange(running, false))
        return;
    countdown.stop();
    setPrice({});
    removeAdButton();
}

void TimedBlock::setPrice(const Wait::Price& price) {
    // A gem tag keeps the width that it was made with, so another amount gets a new one.
    if (price.credits && price.credits != requirements.credits)
        removeTag(creditsSpan);
    requirements.cash = price.cash;
    requirements.credits = price.credits;
    checkRequirements();
}

void TimedBlock::onProceedBtn() {
    if (running)
        finishNow();
    else
        onAction();
}

void TimedBlock::finishNow() {
    const Wait::Price price{requirements.cash, requirements.credits};
    if (price.credits ? requireGems(*price.credits, wait.tag) : requireCash(*price.cash))
        wait.finishFor(price);
}

void TimedBlock::addAdButton() {
    watchAdBtn = &add<ExtButton>("abutton", "abutton_pressed");
    watchAdBtn->setIsEnabled(adsAvailable());
    setChildPosition(*watchAdBtn, RIGHT_EDGE - watchAdBtn->width(), getLocalY(*proceedBtn));
    addListener(*watchAdBtn, Button::TRIGGERED,
                [this] { watchRewardedAd(*watchAdBtn, wait.tag, [wait = wait] { wait.shorten(); }); });
    moveProceedBtn(getLocalX(*watchAdBtn) - BUTTON_GAP);
}

void TimedBlock::removeAdButton() {
    if (!watchAdBtn)
        return;
    removeChild(*std::exchange(watchAdBtn, nullptr));
    moveProceedBtn(RIGHT_EDGE);
}

void TimedBlock::moveProceedBtn(double rightEdge) {
    setChildPosition(*proceedBtn, rightEdge - proceedBtn->width(), getLocalY(*proceedBtn));
    alignHelpIcon();
    updateSpans();
}

} // namespace brisfolk
