#pragma once

#include "core/utils/LocalSettings.h"
#include "platform/runtime/Scope.h"

namespace brisfolk {

/// Decides, from the record of one life, which local notification should call the player back, and when.
/// Without a notification proxy it only gives the five switches their defaults.
class Notifications : public Scope {
public:
    /// After the jobs-and-education manager. Puts the free lottery ticket three days ahead.
    Notifications();

    /// `type` is one of the five switches of `LocalSettings`, just stored on. Energy and workers wait for
    /// their next change.
    static void enableNotifications(const Setting<bool>& type);
    /// Cancels whatever that switch has scheduled.
    static void disableNotifications(const Setting<bool>& type);
};

} // namespace brisfolk
