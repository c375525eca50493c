#pragma once

#include "platform/storage/Storage.h"

#include <string_view>

namespace brisfolk {

/// The only class that talks to the device's analytics service. Making it initialises the service.
class FirebaseTracker {
public:
    FirebaseTracker();

    /// Both need `available`.
    void logEvent(std::string_view type, const Json& params);
    void setScreen(std::string_view path);

    /// The service has initialised.
    bool available = false;
};

} // namespace brisfolk
