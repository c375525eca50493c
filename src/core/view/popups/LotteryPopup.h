#pragma once

#include "core/view/popups/Popup.h"

namespace brisfolk {

// TODO: build this view.
class LotteryPopup : public Popup {};

} // namespace brisfolk
