#pragma once

#include "core/view/popups/Popup.h"

namespace brisfolk {

/// A title, a text and a way out: every confirmation, refusal and explanation of the game.
class GenericPopup : public Popup {
public:
    /// An empty label leaves the proceed button out.
    GenericPopup(const std::string& title, const std::string& desc, const std::string& proceedBtnLabel,
                 Callback proceedBtnCallback = {}, bool showCloseBtn = false);

    /// Shows a text that has only a close button.
    static void explain(const std::string& title, const std::string& desc);
    /// "Sorry..."
    static void refuse(const std::string& reason);
    /// "Are you sure?"; closing it is the no.
    static void confirm(const std::string& question, const std::string& yesLabel, Callback onYes);
};

} // namespace brisfolk
