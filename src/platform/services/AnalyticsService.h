#pragma once

#include "platform/storage/Storage.h"

#include <string_view>

namespace brisfolk {

/// Where usage events go; an optional device.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Answers whether the service can be used.
    virtual bool initialise() = 0;
    virtual void logEvent(std::string_view name, const Json& parameters) = 0;
    virtual void setCurrentScreen(std::string_view name) = 0;
};

} // namespace brisfolk
