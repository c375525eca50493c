#pragma once

#include "platform/camera/Cameras.h"

#include <filesystem>

namespace brisfolk {

/// A camera that always sees one PNG file. Null when the file is no such picture.
std::unique_ptr<Camera> openStillCamera(const std::filesystem::path& file);

} // namespace brisfolk
