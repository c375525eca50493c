/*
 * Assembles the strip at the top of the canvas and passes calls on to its parts. `start` hands
 * over to the panel, counters and badges once the record is loaded. When a screen opens or closes,
 * `showNavbar` and `hideNavbar` fold or unfold the avatar panel and show or hide the tabs. A tap
 * on the avatar goes through `tryExpand`, which opens the settings screen; the panel itself
 * unfolds only when `showNavbar` runs for that screen.
 */
#include "core/view/ui/TopBar.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Textures.h"
#include "core/managers/progress/Progress.h"
#include "core/view/Shell.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/topbar/AvatarPanel.h"
#include "core/view/ui/topbar/Badges.h"
#include "core/view/ui/topbar/Counters.h"
#include "core/view/ui/topbar/TabBar.h"
#include "platform/display/Quad.h"

namespace brisfolk {
namespace {

/// The band reaches a little over whatever lies below the bar.
constexpr double BAND_HEIGHT = TopBar::HEIGHT + 6;
constexpr Point FRAME{4, 4};
constexpr Point FIRST_COUNTER{102, 6};
// Puts the three counters at x = 102, 227.5 and 353.
constexpr double COUNTER_STEP = 125.5;

} // namespace

TopBar::TopBar() {
    add<Quad>(GameContext::WIDTH, BAND_HEIGHT, Style::COLOR_BG_DARK);
    tabBar = &add<TabBar>(*this);

    auto& frame = add<ExtButton>(Textures::AVATAR_FRAME);
    frame.setScaleWhenDown(1);
    frame.setPosition(FRAME);
    addListener(frame, Button::TRIGGERED, &TopBar::onAvatarBtn);
    avatarBtn = &frame;
    panel = &add<AvatarPanel>(frame.bounds(), HEIGHT_AVATAR);

    shares = &add<ShareCounter>();
    cash = &add<CashCounter>();
    gems = &add<GemCounter>();
    shares->setPosition(FIRST_COUNTER);
    cash->setPosition(shares->x() + COUNTER_STEP, FIRST_COUNTER.y);
    gems->setPosition(cash->x() + COUNTER_STEP, FIRST_COUNTER.y);

    prestige = &add<PrestigeBadge>();
    level = &add<LevelBadge>(BAND_HEIGHT);

    // `showNavbar` lifts the panel above its siblings to unfold it. Its usual place is noted here
    // and given back once it has folded. The index stays right only while no child is added or
    // removed beneath the panel.
    const int restingIndex = getChildIndex(*panel);
    addListener(*panel, AvatarPanel::FOLDED, [this, restingIndex] { setChildIndex(*panel, restingIndex); });
}

void TopBar::start() {
    panel->start();
    shares->start();
    cash->start();
    gems->start();
    prestige->start();
    level->start();
}

void TopBar::refreshPassiveIncomeCounter() {
    cash->showIncome();
}

void TopBar::flashCash() {
    cash->flash();
}

void TopBar::flashLevel() {
    level->flash();
}

void TopBar::flashPrestige() {
    prestige->flash();
}

void TopBar::showNavbar() {
    // Dereferenced without a check, so a screen must be open when this is called.
    Screen& screen = *shell().currentScreen();
    if (screen.isSettings()) {
        // Raised before it unfolds, so that it covers the counters and badges, which were added
        // after it.
        bringToFront(*panel);
        panel->unfold();
    } else {
        panel->fold();
    }
    // The tabs start under the unfolded panel, at 182, or under the band, at 84 + 6 = 90.
    tabBar->setY(screen.isSettings() ? HEIGHT_AVATAR : BAND_HEIGHT);
    tabBar->show(screen);
}

void TopBar::hideNavbar() {
    tabBar->hide();
    panel->fold();
}

// Does nothing while the panel is expanded. Otherwise it clears the spotlight if the tutorial is
// at the avatar's step, then opens the settings; a mark from another step is left alone.
void TopBar::tryExpand() {
    if (panel->isExpanded())
        return;
    // The spotlight that leads to the avatar has done its work, whether the avatar or a notice was tapped.
    if (player().data().progress == Progress::DISCOVER_SUMMARY)
        shell().removeMark();
    shell().openScreen({.building = BuildingId::SETTINGS});
}

void TopBar::onAvatarBtn() {
    // A tap while the panel is folding or unfolding is dropped, so the movement is not reversed
    // halfway.
    if (panel->isTransitionActive())
        return;
    // Only at this step does the spotlight point at the avatar.
    if (shell().hasMark() && player().data().progress != Progress::DISCOVER_SUMMARY)
        return;
    tryExpand();
}

Point TopBar::getAvatarButtonCoords() const {
    // The bounds are in the bar's own coordinates, which match the canvas while the bar lies
    // unscaled at its origin.
    return avatarBtn->bounds().center();
}

Point TopBar::getCloseScreenButtonCoords() const {
    return tabBar->closeButtonCenter();
}

Point TopBar::getSectionButtonCoords(int index) const {
    return tabBar->tabCenter(index);
}

Point TopBar::getStockIndicatorCoords() const {
    return shares->counterCenter() + Point{3, 0};
}

} // namespace brisfolk
