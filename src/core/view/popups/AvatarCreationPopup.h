#pragma once

#include "core/view/popups/Popup.h"

namespace brisfolk {

// TODO: build this view.
class AvatarCreationPopup : public Popup {
public:
    explicit AvatarCreationPopup(Callback callback) : Popup(std::move(callback)) {}
};

} // namespace brisfolk
