/*
 * Builds a message card from the top down, placing each part from the bottom edge of the one
 * above, and shows it through the shell. The static helpers differ only in the texts, the callback
 * and the buttons they pass on.
 */
#include "core/view/popups/GenericPopup.h"

#include "core/data/Texts.h"
#include "core/view/Shell.h"

namespace brisfolk {

GenericPopup::GenericPopup(const std::string& title, const std::string& desc,
                           const std::string& proceedBtnLabel, Callback proceedBtnCallback, bool showCloseBtn)
    : Popup(std::move(proceedBtnCallback)) {
    // This must come before the title, which `addTitle` narrows only if the close button already
    // exists.
    if (showCloseBtn)
        addCloseButton();
    const auto& text = addText(desc, addTitle(title).bottomY() + 20);
    if (!proceedBtnLabel.empty())
        addProceedButton(proceedBtnLabel, text.bottomY() + 30);
    centerContent();
}

void GenericPopup::explain(const std::string& title, const std::string& desc) {
    shell().showPopup<GenericPopup>(title, desc, "", nullptr, true);
}

void GenericPopup::refuse(const std::string& reason) {
    explain(Texts::POPUP_TITLE_DISAPOINTED, reason);
}

void GenericPopup::confirm(const std::string& question, const std::string& yesLabel, Callback onYes) {
    shell().showPopup<GenericPopup>(Texts::POPUP_TITLE_CONFIRM, question, yesLabel, std::move(onYes), true);
}

} // namespace brisfolk
