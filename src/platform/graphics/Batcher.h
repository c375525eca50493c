#pragma once

#include "platform/graphics/Frame.h"

#include <span>

namespace brisfolk {

struct Vertex {
    /// Here the place on the page runs from 0 to 1.
    Corner corner;
    Pixel color;
};

/// One draw call.
struct Batch {
    Material material;
    /// Three to a triangle.
    std::vector<Vertex> vertices;
    /// What each of its primitives covers, and all of them together.
    std::vector<Box> boxes;
    Box bounds;
};

/// Sorts primitives into few draw calls. One may join an earlier batch of its material if it overlaps nothing
/// that is drawn in between, so all the rows of a page share a handful. Clipping is done here too, and so
/// costs no call.
class Batcher {
public:
    /// What it takes to redraw `areas`, which do not overlap. The answer lasts until the next call.
    std::span<const Batch> batch(const Frame& frame, std::span<const Box> areas);

private:
    Batch& batchFor(const Material& material, const Box& box);

    /// Those beyond `used` are only kept for their memory.
    std::vector<Batch> batches;
    std::size_t used = 0;
};

} // namespace brisfolk
