#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

/// Gems on a tag: a price, or on a blue tag a reward.
class CreditsSpan : public DisplayObjectGroup {
public:
    CreditsSpan(double amount, bool reward, Sprite& container, DisplayObjectGroup* parent = nullptr);

    double amount() const { return _amount; }
    /// The tag keeps its width.
    void setAmount(double amount);
    double getWidth() const { return tag->width(); }
    double getHeight() const { return tag->height(); }

private:
    double _amount;
    ExtTextField* label;
    Sprite* tag;
};

} // namespace brisfolk
