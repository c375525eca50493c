#pragma once

#include "platform/linux/graphics/CairoRasterizer.h"

namespace brisfolk {

/// The real rasteriser, made fit for hundreds of short processes. It finishes its background work before it
/// returns, so that every run takes the same number of frames, and it keeps what it has made of each drawing
/// in the build folder, under the drawing's hash.
class TestRasterizer : public CairoRasterizer {
public:
    using CairoRasterizer::rasterize;
    Bitmap rasterize(std::string_view svg, int width, int height) override;
    std::future<void> runInBackground(std::vector<Job> jobs) override;
};

} // namespace brisfolk
