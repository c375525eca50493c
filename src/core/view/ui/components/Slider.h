#pragma once

#include "core/view/ui/components/ExtTextField.h"
#include "core/view/ui/components/KnobSlider.h"

namespace brisfolk {

/// A captioned slider over the whole percents from 0 to 100.
class Slider : public KnobSlider {
public:
    /// The player has moved the knob to another percent.
    static constexpr EventType<int> UPDATE{"update"};

    Slider();

    /// Moves the knob, and raises no event.
    void setValue(int value);
    ExtTextField& titleTF() const { return *_titleTF; }

private:
    void onKnobMoved() override;

    ExtTextField* _titleTF;
    int perc = 0;
};

} // namespace brisfolk
