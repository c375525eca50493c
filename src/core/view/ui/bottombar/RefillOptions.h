#pragma once

#include "platform/display/Sprite.h"

namespace brisfolk {

class ButtonBadge;
class EnergyGauge;
class RoundButton;

/// The two buttons that pop up above the work button when energy has run out: a refill, free or for gems, and
/// an advert. Its origin is the work button's centre.
class RefillOptions : public Sprite {
public:
    explicit RefillOptions(EnergyGauge& gauge);

    void start();
    /// Comes or goes as the energy asks.
    void update(bool animated);

private:
    void show(double seconds);
    void hide(double seconds);
    void onRefillsChange();
    void onRefillBtn();
    void onWatchAdBtn();

    EnergyGauge& gauge;
    RoundButton* adBtn;
    RoundButton* refillBtn;
    ButtonBadge* badge;

    double energyOnShowRefillOptions = 0;
    bool energyButtonsHiding = false;
};

} // namespace brisfolk
