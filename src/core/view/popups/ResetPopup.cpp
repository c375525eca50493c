/*
 * Asks before a restart, or announces that the life has ended in bankruptcy, with the same two
 * checkboxes in both cases. The callback receives the popup itself and can read the answers from
 * it.
 */
#include "core/view/popups/ResetPopup.h"

#include "core/data/Texts.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/Checkbox.h"

namespace brisfolk {
namespace {

std::string gameOverText(double age) {
    return Texts::POPUP_RESTART_BANKRUPT_DESC_1 + "\n" + NumParser::parseTime(age) + "\n\n" +
           Texts::POPUP_RESTART_BANKRUPT_DESC_2;
}

} // namespace

// `proceed` must be callable: the base class tests only the lambda around it, which is never
// empty.
ResetPopup::ResetPopup(Proceed proceed, std::optional<double> bankruptcy)
    : Popup([this, proceed = std::move(proceed)] { proceed(*this); }) {
    // What counts is whether an age is given, so an age of 0 is a bankruptcy too, and leaves no
    // way to decline.
    if (!bankruptcy)
        addCloseButton();
    const auto& title = addTitle(bankruptcy ? Texts::POPUP_RESTART_BANKRUPT : Texts::POPUP_TITLE_CONFIRM);
    double y =
        addText(bankruptcy ? gameOverText(*bankruptcy) : Texts::POPUP_RESTART_DESC, title.bottomY() + 20)
            .bottomY();
    challengesCheckbox = &addQuestion(Texts::POPUP_RESTART_DESC_1, y);
    tutorialCheckbox = &addQuestion(Texts::POPUP_RESTART_DESC_2, y);
    addProceedButton(bankruptcy ? Texts::BUTTON_START : Texts::BUTTON_YES, y + 30);
    centerContent();
}

// `y` goes in as the bottom of the part above and comes out as the label's bottom, so a wrapped
// question pushes the next one down. From 200, the box is at 220 and the label at 223; a label 30
// high makes it 253.
Checkbox& ResetPopup::addQuestion(const std::string& text, double& y) {
    auto& box = own<Checkbox>("", std::nullopt, true, container());
    box.setPosition(50, y + 20);
    auto& label = container().add<ExtTextField>("DMDL", 320);
    label.setText(text);
    label.setPosition(box.x() + box.width() + 14, box.y() + 3);
    y = label.bottomY();
    return box;
}

bool ResetPopup::shouldRestartChallenges() const {
    return challengesCheckbox->checked();
}

bool ResetPopup::shouldStartTutorial() const {
    return tutorialCheckbox->checked();
}

} // namespace brisfolk
