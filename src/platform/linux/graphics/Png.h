#pragma once

#include "platform/graphics/Bitmap.h"

#include <filesystem>

namespace brisfolk {

/// Both throw when the file cannot be used.
void writePng(Bitmap bitmap, const std::filesystem::path& file);
Bitmap readPng(const std::filesystem::path& file);

} // namespace brisfolk
