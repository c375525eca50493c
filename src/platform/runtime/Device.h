#pragma once

#include "platform/runtime/Process.h"

#include <cassert>
#include <memory>
#include <utility>

// Time, chance, storage, sound and every other device is an abstract class of this floor. Whoever starts the
// game installs one implementation of each: the real ones for a player, hand-driven ones in a test.
namespace brisfolk {

namespace detail {
template <class Interface>
inline std::unique_ptr<Interface> installedDevice;
} // namespace detail

/// Makes an `Implementation` the device behind `Interface`, until `resetProcess`.
template <class Interface, class Implementation = Interface, class... Args>
Implementation& installDevice(Args&&... args) {
    auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& result = *made;
    detail::installedDevice<Interface> = std::move(made);
    onProcessReset([] { detail::installedDevice<Interface>.reset(); });
    return result;
}

/// A device that this machine may lack; null then.
template <class Interface>
Interface* optionalDevice() {
    return detail::installedDevice<Interface>.get();
}

/// A device that every machine has.
template <class Interface>
Interface& device() {
    assert(optionalDevice<Interface>() && "the device has not been installed");
    return *optionalDevice<Interface>();
}

} // namespace brisfolk
