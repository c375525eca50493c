/*
 * Converts the knob's place to a whole percent, and raises UPDATE when a move changes that
 * percent.
 */
#include "core/view/ui/components/Slider.h"

#include "platform/runtime/Arithmetic.h"

namespace brisfolk {
namespace {

constexpr int MARGIN = 50;
constexpr int GUIDE_LENGTH = 440 - 2 * MARGIN;

} // namespace

Slider::Slider()
    : KnobSlider({MARGIN, 50}, GUIDE_LENGTH), _titleTF(&add<ExtTextField>("BMDC", GUIDE_LENGTH)) {
    _titleTF->setText(" ");
    _titleTF->setX(MARGIN);
}

void Slider::setValue(int value) {
    perc = value;
    setKnobPosition(value / 100.0);
}

void Slider::onKnobMoved() {
    // The fraction is dropped, so 0.427 gives 42 and a further move to 0.429 raises nothing.
    const int now = toInt32(knobPosition() * 100);
    if (std::exchange(perc, now) != now)
        dispatchEvent(UPDATE, now);
}

} // namespace brisfolk
