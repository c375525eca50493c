#pragma once

#include "platform/services/CrashReporter.h"

#include <filesystem>

namespace brisfolk {

/// Writes a crash into a text file of the data folder and names that file on standard error. The process then
/// dies of its signal, as it would have. Nothing is sent anywhere.
class CrashFiles : public CrashReporter {
public:
    explicit CrashFiles(std::filesystem::path folder) : folder(std::move(folder)) {}

    void start(std::string_view key, std::string_view version) override;

private:
    std::filesystem::path folder;
};

} // namespace brisfolk
