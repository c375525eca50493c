/*
 * Shows the player's figure, and moves it between a small place in the frame and a large one on a
 * full panel. start listens to the sex and the worn clothes, and has the figure redrawn from the
 * player's data on each change. unfold and fold run two tweens side by side, one on the round mask
 * of the panel and one on the figure. They share two flags: _isExpanded for the state aimed at,
 * _isTransitionActive for a move under way.
 */
#include "core/view/ui/topbar/AvatarPanel.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Textures.h"
#include "core/utils/GameContext.h"
#include "core/view/Shell.h"
#include "core/view/ui/components/Avatar.h"
#include "platform/display/Canvas.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace brisfolk {
namespace {

constexpr double FOLDED_SCALE = 0.55;
constexpr double UNFOLDED_SCALE = 1.05;
constexpr double FRAME_BORDER = 2;

} // namespace

AvatarPanel::AvatarPanel(const Rect& frame, double height)
    : frame(frame), panel(&add<Quad>(GameContext::WIDTH, height, Style::COLOR_ACTIVE)),
      avatarContainer(&add<Sprite>()), avatar(&avatarContainer->add<Avatar>(Sex::NONE, "", 0)) {
    auto& disc = panel->setMask<Canvas>();
    // Drawn around its own origin, which is placed at the middle of the frame, so that scaling the
    // mask makes the green grow out of the frame and shrink back into it.
    disc.drawCircle({}, std::hypot(GameContext::WIDTH, height) - 50);
    disc.setPosition(frame.center());
    circle = &disc;
    panel->setVisible(false);
    addListener(*panel, InputEvent::TOUCH, &AvatarPanel::onPanelTouch);

    avatar->setVisible(false);
    avatar->setScale(FOLDED_SCALE);
    avatar->setPosition(restingPlace());
    clipToFrame();
}

void AvatarPanel::start() {
    Data& data = player().data();
    addListener(data, changed(&Data::sex), &AvatarPanel::showLook);
    for (const ClothingSlot slot : CLOTHING_SLOTS)
        addListener(data, changed(Data::wornField(slot)), &AvatarPanel::showLook);
    showLook();
}

void AvatarPanel::showLook() {
    const Data& data = player().data();
    avatar->setVisible(data.sex != Sex::NONE);
    avatar->setSex(data.sex);
    avatar->setSkinTone(data.skin);
    avatar->setFace(data.face);
    for (const ClothingSlot slot : CLOTHING_SLOTS)
        avatar->setItem(slot, player().getCurrentItem(slot));
}

void AvatarPanel::clipToFrame() {
    auto& opening = avatarContainer->setMask<ExtImage>(Textures::AVATAR_BG);
    opening.setPosition(frame.x + FRAME_BORDER, frame.y + FRAME_BORDER);
    opening.setWidth(frame.width - 2 * FRAME_BORDER);
    opening.setHeight(frame.height - 2 * FRAME_BORDER);
    // Taps belong to the frame beneath.
    avatarContainer->setTouchable(false);
}

void AvatarPanel::unfold() {
    // The state changes before the movement does, so a second call while unfolding does nothing,
    // whereas fold can still turn the move round.
    if (std::exchange(_isExpanded, true))
        return;
    _isTransitionActive = true;
    panel->setVisible(true);
    // The whole figure shows, but nothing of it (its shadow reaches lower) may hang over the tabs below.
    avatarContainer->setMask<Quad>(panel->width(), panel->height());
    avatarContainer->setTouchable(true);

    // A fold cut short must not reach its own ending, which would hide the panel and clip the
    // figure again.
    killTweensOf(*circle);
    killTweensOf(*avatar);
    circle->setScale(0.05);
    tween(*circle, 0.3, {.scale = 1},
          {.ease = Ease::sineIn, .onComplete = [this] { _isTransitionActive = false; }});
    tween(*avatar, 0.2, {.x = panel->width() / 2, .y = panel->height() + 1, .scale = UNFOLDED_SCALE},
          {.ease = Ease::sineIn});
}

void AvatarPanel::fold() {
    if (!std::exchange(_isExpanded, false))
        return;
    _isTransitionActive = true;
    // Runs at 0.2 seconds, while the figure moves until 0.25, so a listener to FOLDED still finds
    // the transition active.
    const auto onCircleGone = [this] {
        panel->setVisible(false);
        clipToFrame();
        dispatchEvent(FOLDED);
    };
    killTweensOf(*circle);
    killTweensOf(*avatar);
    tween(*circle, 0.2, {.scale = 0}, {.onComplete = onCircleGone});
    tween(*avatar, 0.25, {.x = restingPlace().x, .y = restingPlace().y, .scale = FOLDED_SCALE},
          {.onComplete = [this] { _isTransitionActive = false; }});
}

void AvatarPanel::onPanelTouch(const Touch& touch) {
    if (!_isTransitionActive && touch.phase == TouchPhase::ENDED)
        shell().closeScreen();
}

} // namespace brisfolk
