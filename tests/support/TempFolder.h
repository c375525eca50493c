#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brisfolk {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brisfolk-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make " + name);
        path = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

} // namespace brisfolk
