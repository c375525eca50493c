#pragma once

#include "core/managers/company/Researches.h"
#include "core/view/popups/Popup.h"

namespace brisfolk {

/// Shows the prize of a finished research. Its only way out is OK, whose callback books the prize.
class ResearchRewardPopup : public Popup {
public:
    ResearchRewardPopup(const Research& research, Callback proceedBtnCallback);
};

} // namespace brisfolk
