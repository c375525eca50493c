#pragma once

#include "platform/graphics/Texture.h"

#include <span>

namespace brisfolk {

/// A texture for each bitmap, one pixel to the unit. They share as few pages as the device allows, each no
/// larger than it has to be; only a very large bitmap gets a page of its own.
std::vector<Texture> packIntoAtlases(std::span<const Bitmap> bitmaps);

} // namespace brisfolk
