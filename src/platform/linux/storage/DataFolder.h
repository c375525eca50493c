#pragma once

#include "platform/linux/system/FileDescriptor.h"

#include <filesystem>

namespace brisfolk {

/// The folder that holds everything the game keeps, locked against a second game for as long as this object
/// lives. The lock leaves no file behind, and a kill releases it.
class DataFolder {
public:
    /// Makes the folder, private to the user, if it is missing. Throws `StartupError`.
    explicit DataFolder(const std::filesystem::path& path);

    /// Absolute.
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor lock;
};

} // namespace brisfolk
