#pragma once

#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

/// The large button that the player works with. It shows the salary and the bonus on top of it, is disabled
/// without a job or without energy, and repeats while held, the faster the better the vehicle.
class WorkButton : public ExtButton {
public:
    WorkButton();

    /// Reads everything that it shows from the record.
    void update();
    /// The bonus follows the energy, so the gauge calls this as it moves.
    void updateBonus();
    /// The bonus fades in and out along with the gauge.
    DisplayObject& bonusLabel() const { return *bonusTF; }

private:
    ExtTextField& addLabel(std::string_view format, double maxWidth, double y);
    void updateEnabled();

    ExtTextField* salaryTF;
    ExtTextField* bonusTF;
};

} // namespace brisfolk
