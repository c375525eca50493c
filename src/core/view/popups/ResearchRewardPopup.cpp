/*
 * Tells the player what a finished research has brought: picture, name and prize, one below the
 * other, with a single button under them. The prize is put into words by its kind, and the
 * caller's callback runs when the button is tapped.
 */
#include "core/view/popups/ResearchRewardPopup.h"

#include "core/data/Texts.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/ExtImage.h"

namespace brisfolk {
namespace {

/// Begins with a blank.
std::string describe(const ResearchPrize& prize) {
    using enum ResearchPrize::Kind;
    // An amount of 2 with the sign "x" adds " (x2)" to the name.
    const auto withAmount = [&](const std::string& what, const char* sign) {
        return what + " (" + sign + std::to_string(prize.amount) + ")";
    };
    // Cash leaves the switch and is told as a bare sum. A new kind without a case of its own would
    // be told as cash too.
    switch (prize.kind) {
    case WORKER_SLOT: return withAmount(Texts::LOTTERY_WORKER_SLOT, "x");
    case MANAGER_SLOT: return withAmount(Texts::LOTTERY_MANAGER_SLOT, "x");
    case SALARY_EXTRA: return withAmount(Texts::RESEARCH_EXTRA_SALARY, "$");
    case SALARY_MULTIPLIER: return withAmount(Texts::RESEARCH_SALARY_MULTIPLIER, "+");
    case REFILLS: return withAmount(Texts::LOTTERY_REFILLS, "x");
    case LOTTERIES: return withAmount(Texts::LOTTERY_LOTTERY_TICKETS, "x");
    case CREDITS: return withAmount(Texts::LOTTERY_CREDITS, "x");
    case CASH: break;
    }
    return " $" + NumParser::parse(prize.amount);
}

} // namespace

ResearchRewardPopup::ResearchRewardPopup(const Research& research, Callback proceedBtnCallback)
    : Popup(std::move(proceedBtnCallback)) {
    const auto& title = addTitle(Texts::POPUP_TITLE_CONGRATULATIONS);
    auto& picture = container().add<ExtImage>(research.img, true);
    picture.setPosition(WIDTH / 2.0, title.bottomY() + 40);

    // No blank is added before the prize, because its description brings one. The text hangs from
    // the picture's lower edge, so a taller picture pushes it and the button down.
    const auto& text = addText(Texts::POPUP_RESEARCH + " " + research.name + "\n" + Texts::POPUP_DISCOVERY +
                                   describe(research.prize),
                               picture.bounds().bottom() + 20);
    addProceedButton(Texts::BUTTON_OK, text.bottomY() + 30);
    centerContent();
}

} // namespace brisfolk
