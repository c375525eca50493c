/*
 * Gives staff rows their fire button, title fitting and cost text. The button asks for
 * confirmation before the given action runs.
 */
#include "core/view/screens/company/StaffBlock.h"

#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/utils/NumParser.h"
#include "core/view/popups/GenericPopup.h"

namespace brisfolk {
namespace {

constexpr int GAP = 6;
/// Puts the button level with the name.
constexpr int FIRE_BUTTON_TOP = 7;

} // namespace

void StaffBlock::addFireButton(const std::string& name, std::function<void()> fire) {
    auto& fireBtn = add<ExtButton>("remove_button");
    fireBtn.disableDefaultSound();
    setChildPosition(fireBtn, Style::CONTENT_MARGIN - GAP, FIRE_BUTTON_TOP);
    // The name and the action are captured by value, as the press comes long after this call has
    // returned.
    addListener(fireBtn, Button::TRIGGERED, [name, fire = std::move(fire)] {
        GenericPopup::confirm(Texts::POPUP_CONFIRM_FIRE + name + "?", Texts::BUTTON_YES, fire);
    });

    // The title moves right of the new button first, because fitTitle measures from its position:
    // a right edge of 400 and a title at 60 leave 334.
    setChildPosition(*titleTF, getLocalX(fireBtn) + fireBtn.width() + GAP, getLocalY(*titleTF));
    fitTitle(getLocalX(*proceedBtn));
}

void StaffBlock::fitTitle(double rightEdge) {
    titleTF->fitWidth(rightEdge - GAP - getLocalX(*titleTF));
}

std::string StaffBlock::describeCost(double loss) {
    return "-$" + NumParser::plain(loss) + "/s";
}

} // namespace brisfolk
