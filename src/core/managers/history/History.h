#pragma once

#include "platform/runtime/Scope.h"

namespace brisfolk {

/// Records how the current life goes, as timelines in its record of the store of lives, where they outlast
/// it. A sample changes the stored value in place, so its cost does not grow with the life.
class History : public Scope {
public:
    /// Goes on with the stored history, or begins one.
    History();

    /// Writes the avatar's look and generation into the newest record.
    static void describeAvatar();

    /// Ends the assets timeline at `age` (avatar minutes), dropping what was recorded from then on.
    void setBankruptcy(double assetsValue, double age);

private:
    void onCash();
};

} // namespace brisfolk
