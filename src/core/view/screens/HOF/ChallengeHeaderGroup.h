#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

/// The line above the challenges that share a deadline, with the time that is left for them.
class ChallengeHeaderGroup : public DisplayObjectGroup {
public:
    /// `time` is the deadline, in avatar minutes.
    ChallengeHeaderGroup(int time, Sprite& container);

    bool hasExpired() const;
    /// The room that it takes on the page, which it keeps when its deadline passes.
    int slotHeight() const { return _slotHeight; }
    void updateTime();

private:
    int time;
    int _slotHeight;
    ExtTextField* titleTF;
};

} // namespace brisfolk
