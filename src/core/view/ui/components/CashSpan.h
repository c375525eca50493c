#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

/// A price on a tag: dollars, dollars a second, or the store's own currency.
class CashSpan : public DisplayObjectGroup {
public:
    CashSpan(double amount, bool pers, Sprite& container, DisplayObjectGroup* parent = nullptr)
        : CashSpan(amount, pers, "$", container, parent) {}
    CashSpan(double amount, bool pers, std::string currency, Sprite& container,
             DisplayObjectGroup* parent = nullptr);

    double amount() const { return _amount; }
    /// The tag keeps its width.
    void setAmount(double amount);
    double getWidth() const { return tag->width(); }
    double getHeight() const { return tag->height(); }

private:
    double _amount = 0;
    bool pers;
    std::string currency;
    DisplayObject* tag;
    ExtTextField* label;
};

} // namespace brisfolk
