#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/utils/LocalSettings.h"
#include "core/view/ui/components/ExtButton.h"

namespace brisfolk {

/// A box to tick, with a label on its left. Bound to a local setting, it starts from that and stores every
/// toggle.
class Checkbox : public DisplayObjectGroup {
public:
    Checkbox(const std::string& label, std::optional<Setting<bool>> id, bool defaultValue, Sprite& container,
             DisplayObjectGroup* parent = nullptr);

    bool checked() const { return _checked; }
    ExtButton& btn() const { return *_btn; }
    /// Toggles without a sound; the box's own tap adds the click.
    void onClick();

private:
    std::optional<Setting<bool>> id;
    bool _checked;
    ExtButton* _btn;
};

} // namespace brisfolk
