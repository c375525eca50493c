#pragma once

#include "core/utils/GameSprite.h"

namespace brisfolk {

class AvatarPanel;
class CashCounter;
class GemCounter;
class LevelBadge;
class PrestigeBadge;
class ShareCounter;
class TabBar;

/// The strip across the top of the canvas: the avatar, the level, the prestige, the counters of shares, cash
/// and gems, and the tabs of the open screen. It raises `NavEvent::SCREEN_CLOSE` and passes on
/// `NavEvent::SECTION_CHANGED`.
class TopBar : public GameSprite {
public:
    /// Where the map, a building's screen, the settings' tabs and the settings start.
    static constexpr int HEIGHT = 84;
    static constexpr int HEIGHT_WITH_NAVBAR = 134;
    static constexpr int HEIGHT_AVATAR = 182;
    static constexpr int HEIGHT_EXPANDED = 232;

    TopBar();

    /// Shows the loaded record, and follows it from now on.
    void start();
    void refreshPassiveIncomeCounter();

    /// These show the player what is lacking.
    void flashCash();
    void flashLevel();
    void flashPrestige();

    /// Shows the tabs of the screen that has just opened; for the settings, under the unfolded panel.
    void showNavbar();
    void hideNavbar();
    /// Opens the settings, unless they are open.
    void tryExpand();

    /// Centres, in canvas units.
    Point getAvatarButtonCoords() const;
    Point getCloseScreenButtonCoords() const;
    Point getSectionButtonCoords(int index) const;
    Point getStockIndicatorCoords() const;

private:
    void onAvatarBtn();

    TabBar* tabBar;
    DisplayObject* avatarBtn;
    AvatarPanel* panel;
    ShareCounter* shares;
    CashCounter* cash;
    GemCounter* gems;
    PrestigeBadge* prestige;
    LevelBadge* level;
};

} // namespace brisfolk
