#pragma once

#include "platform/graphics/Bitmap.h"

#include <cairo.h>

#include <functional>
#include <memory>

namespace brisfolk {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A surface over the bitmap's own memory, which holds cairo's order of channels for as long as it is used.
CairoSurface surfaceOver(Bitmap& bitmap);

/// From our order of channels to cairo's, or back.
void swapRedAndBlue(Bitmap& bitmap);

/// What `paint` draws on a transparent sheet.
Bitmap paintWithCairo(int width, int height, const std::function<void(cairo_t*)>& paint);

} // namespace brisfolk
