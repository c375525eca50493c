/*
 * Gives SVG text, vector drawings and fonts one common way to pixels, and runs batches of jobs
 * whose end, or exception, arrives through a future.
 */
#pragma once

#include "platform/graphics/Rasterizer.h"

namespace brisfolk {

/// Rasterises with librsvg, cairo and FreeType.
class CairoRasterizer : public Rasterizer {
public:
    Bitmap rasterize(std::string_view svg, int width, int height) override;
    Bitmap rasterize(const VectorDrawing& drawing, int width, int height) override;
    std::unique_ptr<Typeface> loadTypeface(std::string_view file) override;
    std::future<void> runInBackground(std::vector<Job> jobs) override;
};

} // namespace brisfolk
