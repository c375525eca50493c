#pragma once

#include "core/Data.h"
#include "core/view/ui/components/ExtImage.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

// Both lie at the top bar's origin, so their units are the canvas's.
namespace brisfolk {

/// The prestige, on a plate that grows with the number.
class PrestigeBadge : public Sprite {
public:
    /// What the prestige is made of.
    static constexpr std::array SOURCES{&Data::itemTop, &Data::itemMid,   &Data::itemBot,
                                        &Data::tops,    &Data::mids,      &Data::bots,
                                        &Data::vehicle, &Data::residence, &Data::leisure};

    PrestigeBadge();

    void start();
    void flash();

private:
    void refresh();

    ExtImage* plate;
    ExtTextField* number;
};

/// The level, and the bar of experience that runs from it along the lower edge of the top bar.
class LevelBadge : public Sprite {
public:
    explicit LevelBadge(double bottom);

    void start();
    void flash();

private:
    void onXP();
    void showLevel();
    void drawFill();

    Quad* fill;
    Sprite* badge;
    ExtTextField* number;
    /// The level plus the part of it that has been earned, so that the fill wraps round at each level.
    double value = 0;
    /// 1 for the usual yellow, 0 for red.
    double colorFactor = 1;
    int prevLevel = 0;
    double prevXp = 0;
};

} // namespace brisfolk
