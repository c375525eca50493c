#pragma once

#include "core/utils/GameSprite.h"

namespace brisfolk {

// TODO: build this view.
class TopBar : public GameSprite {
public:
    static constexpr int HEIGHT = 84;
    static constexpr int HEIGHT_AVATAR = 182;
    static constexpr int HEIGHT_WITH_NAVBAR = 134;
    static constexpr int HEIGHT_EXPANDED = 232;

    void start() {}
    void refreshPassiveIncomeCounter() {}
    void flashCash() {}
    void flashLevel() {}
    void flashPrestige() {}
    void showNavbar() {}
    void hideNavbar() {}
    void tryExpand() {}
    Point getAvatarButtonCoords() const { return {}; }
    Point getCloseScreenButtonCoords() const { return {}; }
    Point getSectionButtonCoords(int) const { return {}; }
    Point getStockIndicatorCoords() const { return {}; }
};

} // namespace brisfolk
