/*
 * Swaps the town map for one screen at a time and back. `open` puts a new screen behind the
 * `sweep` mask and slides the mask in from the right. `close` slides the mask out to the left and
 * removes the screen when it has gone. Both move the same mask, so each first kills the tween that
 * may still be running on it.
 */
#include "core/shell/ScreenNavigator.h"

#include "core/managers/Sounds.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/shell/BottomBarMoves.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/Shell.h"
#include "core/view/map/Map.h"
#include "core/view/screens/HOF/HOFScreen.h"
#include "core/view/screens/bank/BankScreen.h"
#include "core/view/screens/company/CompanyScreen.h"
#include "core/view/screens/jobs/JobsScreen.h"
#include "core/view/screens/school/SchoolScreen.h"
#include "core/view/screens/settings/SettingsScreen.h"
#include "core/view/screens/shop/ShopScreen.h"
#include "core/view/screens/stock/StockScreen.h"
#include "core/view/ui/TopBar.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace brisfolk {
namespace {

std::unique_ptr<Screen> makeScreen(BuildingId building) {
    switch (building) {
    case BuildingId::STOCK: return std::make_unique<StockScreen>();
    case BuildingId::OFFICE: return std::make_unique<CompanyScreen>();
    case BuildingId::UNIVERSITY: return std::make_unique<SchoolScreen>();
    case BuildingId::HOF: return std::make_unique<HOFScreen>();
    case BuildingId::SHOP: return std::make_unique<ShopScreen>();
    case BuildingId::EMPLOYMENT_OFFICE: return std::make_unique<JobsScreen>();
    case BuildingId::BANK: return std::make_unique<BankScreen>();
    case BuildingId::SETTINGS:
    case BuildingId::NONE: break;
    }
    return std::make_unique<SettingsScreen>();
}

/// The summary shows what these were about.
void dropLifeCostTasks() {
    for (const TaskType type : {TaskType::LEVEL_DOWN, TaskType::LEVEL_UP, TaskType::PRESTIGE_RAISED})
        game().progress().removeTaskByType(type);
}

} // namespace

ScreenNavigator::ScreenNavigator() : sweep(&setMask<Quad>(GameContext::WIDTH, GameContext::HEIGHT)) {}

void ScreenNavigator::open(const ScreenRequest& request, Map& map, BottomBar& bottomBar) {
    const bool settings = request.building == BuildingId::SETTINGS;
    // Settings may replace an open screen without `force`; other buildings may not. A screen that
    // is sweeping out no longer counts, because `close` has already emptied `current`.
    if (request.building == BuildingId::NONE || (current && !settings && !request.force))
        return;
    map.deactivate();
    // The last screen may still be sweeping out.
    killTweensOf(*sweep);
    // Clears the outgoing screen, which `close` keeps as a child until its sweep ends.
    removeChildren();

    current = addChild(makeScreen(request.building));
    setY(settings ? TopBar::HEIGHT_EXPANDED : TopBar::HEIGHT_WITH_NAVBAR);
    if (request.building == BuildingId::STOCK)
        Sounds::playTheme(Sounds::THEME_LOCATION);
    if (settings) {
        slideOut(bottomBar, true);
        dropLifeCostTasks();
    }
    // Sections count from 1 in a request and 0 asks for none, so a request for 3 moves the screen
    // to index 2.
    if (request.section != 0)
        current->moveToSection(request.section - 1);
    shell().topBar().showNavbar();

    // The mask starts one full width to the right, where it uncovers nothing. The map stays
    // visible beside its moving edge and is hidden only once the mask has arrived.
    sweep->setX(GameContext::WIDTH);
    tween(*sweep, 0.5, {.x = 0},
          {.ease = Ease::expoOut, .delay = 0.3, .onComplete = [&map] { map.setVisible(false); }});
}

void ScreenNavigator::close(Map& map) {
    if (!current)
        return;
    analytics().setScreen("Map");
    map.setVisible(true);
    map.activate();

    // `currentScreen()` is null from here on, so a second `close` returns at the top. The old
    // screen remains a child, deaf to touches, until the sweep ends.
    std::exchange(current, {})->setTouchable(false);
    killTweensOf(*sweep);
    tween(*sweep, 0.4, {.x = -sweep->width() - 5}, {.ease = Ease::expoOut, .onComplete = [this, &map] {
                                                        removeChildren();
                                                        map.setTouchable(true);
                                                    }});

    shell().topBar().hideNavbar();
    shell().showBottomMenu(true);
    shell().removeMark();
    Sounds::playTheme(Sounds::THEME_TOWN, true);
    Sounds::playJingle(Sounds::SWIPE);
}

} // namespace brisfolk
