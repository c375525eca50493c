#pragma once

#include "platform/display/Input.h"
#include "platform/display/Sprite.h"

namespace brisfolk {

class Avatar;

/// The player's figure in the top bar. Folded, it is clipped to its frame; unfolded, it stands whole on a
/// green panel over the settings, and a tap on the panel closes them.
class AvatarPanel : public Sprite {
public:
    /// The green has gone, and the figure is back behind its frame.
    static constexpr EventType<> FOLDED{"folded"};

    AvatarPanel(const Rect& frame, double height);

    void start();
    /// Either may interrupt the other.
    void unfold();
    void fold();

    bool isExpanded() const { return _isExpanded; }
    bool isTransitionActive() const { return _isTransitionActive; }

private:
    void showLook();
    void clipToFrame();
    Point restingPlace() const { return {frame.center().x, frame.bottom() - 1}; }
    void onPanelTouch(const Touch& touch);

    Rect frame;
    DisplayObject* panel;
    DisplayObject* circle;
    Sprite* avatarContainer;
    Avatar* avatar;
    bool _isExpanded = false;
    bool _isTransitionActive = false;
};

} // namespace brisfolk
