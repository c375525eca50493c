#pragma once

#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

/// The income of one press of the work button. It floats up from `start`, fades and removes itself.
class Particle : public ExtTextField {
public:
    Particle(const std::string& text, Point start);
};

} // namespace brisfolk
