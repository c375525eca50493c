#pragma once

#include "platform/graphics/Batcher.h"
#include "platform/graphics/VectorDrawing.h"

namespace brisfolk {

/// The device that draws triangles. It keeps its picture from one frame to the next, so that a frame need
/// only draw what has changed.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The most pixels that a page may have each way.
    virtual int maxPageSize() const = 0;
    /// What it holds is undefined until it is written. It may outlive the device.
    virtual std::shared_ptr<TexturePage> createPage(int width, int height) = 0;

    /// Draws over the picture, which starts afresh when the frame's screen has another size.
    virtual void draw(const Frame& frame, std::span<const Batch> batches) = 0;
    /// Copies the picture to that part of a window of so many pixels, and blackens the rest.
    virtual void present(const Box& viewport, int windowWidth, int windowHeight) = 0;
    virtual Bitmap readPicture() = 0;
};

/// A texture on a page of its own, which is freed with the last copy of the texture.
Texture makeTexture(const Bitmap& bitmap, double pixelsPerUnit = 1);
Texture makeTexture(const VectorDrawing& drawing, double pixelsPerUnit);

/// How many whole pixels a length gets: at least one.
int pixelsFor(double units, double pixelsPerUnit);

} // namespace brisfolk
