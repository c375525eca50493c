#pragma once

#include "platform/display/Sprite.h"

namespace brisfolk {

class QuadSection;
class WorkButton;

/// The ring of energy around the work button, with its origin at its centre. It glides from one reading to
/// the next, breathes while energy comes back and is calm while the player spends it.
class EnergyGauge : public Sprite {
public:
    explicit EnergyGauge(WorkButton& workBtn);

    /// Takes a new reading. The first is shown at once.
    void update();
    /// The next reading is a refill, and is shown with a flourish.
    void expectRefill() { energyRefilled = true; }
    void growIn();

private:
    void draw();
    void updatePulse(double energy);

    WorkButton& workBtn;
    DisplayObject* outline;
    /// Carries the jump of a refill, which the end of a pulse must not cut short.
    Sprite* ringHolder;
    QuadSection* ring;

    /// The share of the maximum that is on display.
    double ratio = 0;
    std::optional<double> energyUpdateTime;
    double prevEnergy = 0;
    bool energyRefilled = false;
    bool pulsing = false;
};

} // namespace brisfolk
