#pragma once

#include "platform/services/AnalyticsService.h"

#include <filesystem>
#include <fstream>

namespace brisfolk {

/// Analytics that stay on the machine: one line of JSON for each event. A full file makes way for a new one
/// and is kept with ".old" after its name, so there are never more than two.
class AnalyticsFile : public AnalyticsService {
public:
    static constexpr std::streamoff MAX_BYTES = std::streamoff{256} * 1024;

    explicit AnalyticsFile(std::filesystem::path file, std::streamoff maxBytes = MAX_BYTES)
        : file(std::move(file)), maxBytes(maxBytes) {}

    bool initialise() override;
    void logEvent(std::string_view name, const Json& parameters) override;
    void setCurrentScreen(std::string_view name) override;

private:
    void append(Json entry);

    std::filesystem::path file;
    std::streamoff maxBytes;
    std::ofstream stream;
};

} // namespace brisfolk
