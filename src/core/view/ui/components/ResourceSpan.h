#pragma once

#include "core/data/Resource.h"
#include "core/utils/DisplayObjectGroup.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

/// A requirement as an icon with a number. Its origin is at the left, half way up.
class ResourceSpan : public DisplayObjectGroup {
public:
    ResourceSpan(Resource type, double amount, Sprite& container, DisplayObjectGroup* parent = nullptr);

    double amount() const { return _amount; }
    void setAmount(double amount);
    double getWidth() const { return getLocalX(*label) + label->width() + 10; }
    static double getHeight() { return 30; }

private:
    double _amount = 0;
    ExtTextField* label;
};

} // namespace brisfolk
