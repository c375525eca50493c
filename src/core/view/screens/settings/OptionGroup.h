#pragma once

#include "core/view/ui/components/Checkbox.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Input.h"

namespace brisfolk {

/// A row of one line that is tapped as a whole, perhaps with a switch at its end. The tap is silent, and
/// still counts when the finger has dragged the page a little.
class OptionGroup : public DisplayObjectGroup {
protected:
    OptionGroup(const std::string& title, Sprite& container);

    /// Off, unless `setting` says otherwise.
    void addCheckbox(std::optional<Setting<bool>> setting);
    virtual void onTap() = 0;

    ExtTextField* titleTF;
    Checkbox* checkbox = nullptr;

private:
    void onTouch(const Touch& touch);
    void onStageTouch(const Touch& touch);

    DisplayObject* bg;
};

} // namespace brisfolk
