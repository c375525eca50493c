/*
 * Holds the layers of the game, from the map up to the popups, and passes requests on to the part
 * that handles them. Screens are opened and closed by events on the map and the top bar, which the
 * navigator hears first and other listeners after it. The input lock and the spotlight are made
 * only when needed and used again while they last.
 */
#include "core/shell/RootView.h"

#include "core/data/Style.h"
#include "core/shell/BottomBarMoves.h"
#include "core/shell/InputLock.h"
#include "core/shell/LocationSwitch.h"
#include "core/shell/PopupStack.h"
#include "core/shell/ScreenNavigator.h"
#include "core/shell/Spotlight.h"
#include "core/view/map/Map.h"
#include "core/view/popups/ResetPopup.h"
#include "core/view/ui/BottomBar.h"
#include "core/view/ui/TopBar.h"

namespace brisfolk {

// The map is made first because the location switch takes a reference to it. The order of the
// add() calls also sets the layering, with the popups over both bars.
RootView::RootView(Requests requests)
    : requests(std::move(requests)), _map(&add<Map>()), locationSwitch(&add<LocationSwitch>(*_map)),
      navigator(&add<ScreenNavigator>()), _topBar(&add<TopBar>()), bottomBar(&add<BottomBar>()),
      popups(&add<PopupStack>()) {
    _map->setY(TopBar::HEIGHT);
    _topBar->setDropShadow({.distance = 4, .color = Style::COLOR_BG_DARK});
    bottomBar->setY(bottomBarRestY());

    // These two come before every other listener, who may therefore count on the screen being open or closed.
    addListener(*_map, NavEvent::SCREEN_OPEN,
                [this](const ScreenRequest& request) { navigator->open(request, *_map, *bottomBar); });
    addListener(*_topBar, NavEvent::SCREEN_CLOSE, [this] { navigator->close(*_map); });
}

void RootView::startBars() {
    _topBar->start();
    bottomBar->start();
}

void RootView::showLocationSwitch() {
    // The switch hides itself when made and otherwise reacts only to changes, so what the player
    // already owns has to be checked here.
    locationSwitch->updateVisibility();
}

EventDispatcher& RootView::mapEvents() {
    return *_map;
}

Screen* RootView::currentScreen() {
    return navigator->currentScreen();
}

void RootView::openScreen(const ScreenRequest& request) {
    // Sent as an event instead of a direct call to the navigator, so that the other listeners hear
    // of it too.
    _map->dispatchEvent(NavEvent::SCREEN_OPEN, request);
}

void RootView::closeScreen() {
    _topBar->dispatchEvent(NavEvent::SCREEN_CLOSE);
}

void RootView::addPopup(std::unique_ptr<Popup> popup, bool playSound) {
    popups->addPopup(std::move(popup), playSound);
}

void RootView::removePopup(Popup& popup) {
    popups->removePopup(popup);
}

void RootView::showWheel(double chance, double result, std::function<void()> callback) {
    popups->showWheel(chance, result, std::move(callback));
}

void RootView::lock(const void* owner, const std::string& msg) {
    // Several owners share one layer, and only the first lock makes it.
    if (!inputLock)
        inputLock = add<InputLock>();
    inputLock->lock(owner, msg);
}

void RootView::unlock(const void* owner) {
    // An unlock without a layer does nothing.
    if (inputLock)
        inputLock->unlock(owner);
}

void RootView::markElement(const Mark& mark) {
    if (!spotlight)
        spotlight = add<Spotlight>();
    spotlight->show(mark);
}

void RootView::removeMark() {
    if (spotlight)
        spotlight->removeFromParent();
}

bool RootView::hasMark() const {
    // The handle stands for the mark itself, so it has to become empty when the spotlight leaves
    // its parent.
    return static_cast<bool>(spotlight);
}

void RootView::showBottomMenu(bool forceShow) {
    // The bar stays away from a settings screen unless forced; on the bare map it may always come.
    if (forceShow || !currentScreen() || !currentScreen()->isSettings())
        slideIn(*bottomBar, forceShow);
}

void RootView::hideBottomMenu() {
    // Only an open screen sends the bar away; on the bare map it stays.
    if (currentScreen())
        slideOut(*bottomBar, false);
}

void RootView::offerNewCareer(std::optional<double> bankruptcyAge) {
    // The two choices are read from the popup when this runs, not when the popup is made.
    const auto proceed = [this](const ResetPopup& popup) {
        requests.startNewCareer(popup.shouldStartTutorial(), popup.shouldRestartChallenges());
    };
    showPopup<ResetPopup>(proceed, bankruptcyAge);
}

} // namespace brisfolk
