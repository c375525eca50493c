#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/VectorDrawing.h"

#include <functional>
#include <future>

namespace brisfolk {

/// The device that turns outlines into pixels, on the processor.
class Rasterizer {
public:
    using Job = std::function<void()>;

    virtual ~Rasterizer() = default;

    /// Stretches an SVG document over a bitmap of that size. It may be called from several jobs at once.
    virtual Bitmap rasterize(std::string_view svg, int width, int height) = 0;
    virtual Bitmap rasterize(const VectorDrawing& drawing, int width, int height) = 0;
    /// The bytes of the font file must stay where they are.
    virtual std::unique_ptr<Typeface> loadTypeface(std::string_view file) = 0;

    /// Starts the jobs in their order, on as many threads as pay. Dropping the answer waits for them.
    virtual std::future<void> runInBackground(std::vector<Job> jobs) = 0;
};

} // namespace brisfolk
