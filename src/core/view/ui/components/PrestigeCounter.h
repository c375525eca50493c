#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

/// The prestige badge of clothing, luxury and ranking rows.
class PrestigeCounter : public DisplayObjectGroup {
public:
    explicit PrestigeCounter(Sprite& container, DisplayObjectGroup* parent = nullptr);

    void setText(const std::string& text);

private:
    DisplayObject* badge;
    ExtTextField* label;
};

} // namespace brisfolk
