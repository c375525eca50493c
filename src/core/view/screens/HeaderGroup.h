#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

/// What stands above the rows of a page, on its bare background: two lines of text and a button.
class HeaderGroup : public DisplayObjectGroup {
public:
    static constexpr int HEIGHT = 70;

protected:
    explicit HeaderGroup(Sprite& container);

    void setTitle(const std::string& value);
    virtual void onButton() = 0;

    /// Shared with the button.
    Requirements requirements;
    ExtButton* button;

private:
    ExtTextField* titleTF;
};

} // namespace brisfolk
