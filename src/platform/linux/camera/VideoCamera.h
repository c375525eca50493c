#pragma once

#include "platform/camera/Cameras.h"

#include <filesystem>

namespace brisfolk {

/// A V4L2 device, which records on a thread of its own. Opening waits for the hardware. Null when the device
/// is no camera, or is busy or forbidden.
std::unique_ptr<Camera> openVideoCamera(const std::filesystem::path& device);

} // namespace brisfolk
