#pragma once

#include "platform/display/Sprite.h"

#include <set>
#include <string>

namespace brisfolk {

/// A dark layer that takes every touch while a service is awaited. It removes itself when its last owner
/// unlocks.
class InputLock : public Sprite {
public:
    InputLock();

    /// The first message stays until the lock ends.
    void lock(const void* owner, const std::string& msg);
    void unlock(const void* owner);

private:
    std::set<const void*> locks;
    bool hasMessage = false;
};

} // namespace brisfolk
