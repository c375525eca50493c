#pragma once

#include "core/view/popups/Popup.h"

namespace brisfolk {

/// The popups that are shown, with the overlay that dims the game under them. The fortune wheel lies between
/// the two.
class PopupStack : public Sprite {
public:
    PopupStack();

    void addPopup(std::unique_ptr<Popup> popup, bool playSound);
    void removePopup(Popup& popup);
    void showWheel(double chance, double result, std::function<void()> callback);

private:
    void dim();
    void onOverlayTouch(const Touch& touch);

    DisplayObject* popupOverlay;
    Sprite* popupContainer;
    /// Bottom first. A closing popup has left it, though it is still in the container.
    std::vector<Popup*> popupStack;
    Ref<Popup> droppingIn;
    bool wheelTurning = false;
};

} // namespace brisfolk
