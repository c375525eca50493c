/*
 * Draws the player's energy as a ring that glides to each new reading. update chooses the length
 * of the glide and tweens ratio, and each step of that tween runs draw, which turns the ring and
 * has the work button recompute its bonus. The ring and the bonus label pulse together, starting
 * when energy rises and stopping when it falls or is full.
 */
#include "core/view/ui/bottombar/EnergyGauge.h"

#include "core/Player.h"
#include "core/data/Textures.h"
#include "core/managers/Sounds.h"
#include "core/utils/Assets.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/bottombar/WorkButton.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/display/QuadSection.h"
#include "platform/runtime/System.h"
#include "platform/tween/Tween.h"

#include <numbers>

namespace brisfolk {
namespace {

constexpr double REFILL_SECONDS = 0.6;

/// The ring takes as long over a step as it had to wait for it. But readings can be hours apart, at full
/// energy or across a pause, and the ring would then show the old amount for hours more.
double glideSeconds(double secondsWaited) {
    const double secondsPerUnit = 1 / player().getRegenerationPerSecond();
    // At 0.5 units a second one unit takes 2 seconds, so a wait of up to 5 seconds is glided over
    // in full and a longer one in 0.6 seconds.
    return secondsWaited > 2 * secondsPerUnit + 1 ? REFILL_SECONDS : secondsWaited;
}

void startPulse(DisplayObject& object, double delay) {
    tween(object, 0.7, {.alpha = 0.6},
          {.ease = Ease::sineOut, .delay = delay, .repeat = FOREVER, .yoyo = true});
}

void stopPulse(DisplayObject& object) {
    // Killing the tween leaves alpha wherever the pulse had brought it, so it is put back by hand.
    killTweensOf(object);
    object.setAlpha(1);
}

} // namespace

EnergyGauge::EnergyGauge(WorkButton& workBtn)
    : workBtn(workBtn), outline(&add<ExtImage>(Textures::WORK_BUTTON_OUTLINE, true, true)),
      ringHolder(&add<Sprite>()),
      ring(&ringHolder->add<QuadSection>(assets().getTexture(Textures::WORK_BUTTON_FILL))) {
    setTouchable(false);
    ring->centerPivot();
    ring->setRotation(-std::numbers::pi / 4);
}

void EnergyGauge::update() {
    const double now = runTimer();
    // On the first reading the time waited is zero, and so is the glide.
    double seconds = glideSeconds((now - energyUpdateTime.value_or(now)) / 1000);
    energyUpdateTime = now;

    // Reading the flag also clears it, so one expectRefill marks one reading.
    if (std::exchange(energyRefilled, false)) {
        seconds = REFILL_SECONDS;
        ringHolder->setScale(1.2);
        tween(*ringHolder, REFILL_SECONDS, {.scale = 1});
        Sounds::playJingle(Sounds::FILL);
    }

    const double energy = player().data().energy();
    const double target = energy / player().getMaxEnergy();
    // The old glide must stop before the new one starts from the value now on display, or both
    // would write to ratio.
    killTweensOf(ratio);
    tweenValue(*this, ratio, ratio == target ? 0 : seconds, target,
               {.ease = Ease::linear, .onUpdate = [this] { draw(); }});
    // Compares with prevEnergy, which may therefore be replaced only afterwards.
    updatePulse(energy);
    prevEnergy = energy;
}

void EnergyGauge::draw() {
    // Empty and full stay exact, but the ring lags in between: a ratio of 0.5 is drawn as 0.375.
    ring->setRatio((ratio * ratio + ratio) / 2);
    workBtn.updateBonus();
}

// An unchanged reading leaves the pulse as it is. The flag keeps a rise from starting a second set
// of endless tweens.
void EnergyGauge::updatePulse(double energy) {
    const bool full = energy >= player().getMaxEnergy();
    if (!pulsing && !full && energy > prevEnergy) {
        pulsing = true;
        startPulse(*ring, 1);
        startPulse(workBtn.bonusLabel(), 1.85);
    } else if (pulsing && (full || energy < prevEnergy)) {
        pulsing = false;
        stopPulse(*ring);
        stopPulse(workBtn.bonusLabel());
    }
}

void EnergyGauge::growIn() {
    outline->setScale(0);
    tween(*outline, 0.5, {.scale = 1});
}

} // namespace brisfolk
