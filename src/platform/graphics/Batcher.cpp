/*
 * Turns the primitives of a frame into triangles grouped by material. For each area it skips what
 * is hidden, clips the rest to the area and appends it to the batch that `batchFor` finds or
 * opens. A primitive is moved ahead only of batches it does not overlap, so the picture is the
 * same as if each were drawn in turn.
 */
#include "platform/graphics/Batcher.h"

namespace brisfolk {
namespace {

/// A convex quad, or what is left of it: each of four cuts adds one corner at most.
class Polygon {
public:
    explicit Polygon(const std::array<Corner, 4>& quad) {
        for (const Corner& corner : quad)
            add(corner);
    }

    void clip(const Box& box) {
        cut(&Corner::x, box.left, 1);
        cut(&Corner::x, box.right, -1);
        cut(&Corner::y, box.top, 1);
        cut(&Corner::y, box.bottom, -1);
    }

    std::span<Corner> corners() { return {_corners.data(), count}; }

private:
    Polygon() = default;

    void add(const Corner& corner) {
        if (count < _corners.size())
            _corners[count++] = corner;
    }

    /// Keeps what lies from `edge` on, in the given direction along the axis.
    void cut(float Corner::*axis, int edge, float direction) {
        // Positive inside the edge and negative beyond it. For a right edge at 100 the direction
        // is -1, so x = 90 has depth 10 and x = 110 has depth -10.
        const auto depth = [&](const Corner& corner) { return (corner.*axis - edge) * direction; };
        if (std::ranges::all_of(corners(), [&](const Corner& corner) { return depth(corner) >= 0; }))
            return;
        // Built apart, since the loop still reads the old corners, the first of them again at the
        // end.
        Polygon rest;
        for (std::size_t i = 0; i < count; ++i) {
            const Corner& from = _corners[i];
            const Corner& to = _corners[(i + 1) % count];
            if (depth(from) >= 0)
                rest.add(from);
            // The side crosses the edge only if the depths differ in sign; a corner right on the
            // edge was kept above and adds no second one. From depth 10 to -30 the share is 10 /
            // 40, a quarter of the way.
            if (depth(from) * depth(to) < 0) {
                Corner crossing = between(from, to, depth(from) / (depth(from) - depth(to)));
                // Rounding in the interpolation could leave the corner slightly off the edge, so
                // it is set exactly.
                crossing.*axis = edge;
                rest.add(crossing);
            }
        }
        *this = rest;
    }

    static Corner between(const Corner& from, const Corner& to, float share) {
        return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share,
                from.u + (to.u - from.u) * share, from.v + (to.v - from.v) * share};
    }

    std::array<Corner, 8> _corners;
    std::size_t count = 0;
};

void append(Batch& batch, const Primitive& primitive, const Box& box) {
    Polygon polygon(primitive.corners);
    polygon.clip(box);
    const std::span<Corner> corners = polygon.corners();
    if (const TexturePage* page = primitive.material.page) {
        for (Corner& corner : corners) {
            corner.u /= page->width;
            corner.v /= page->height;
        }
    }
    // A fan from the first corner, which works because the polygon is convex: five corners give
    // three triangles, and fewer than three give none.
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const Corner& corner : {corners[0], corners[i - 1], corners[i]})
            batch.vertices.push_back({corner, primitive.color});
    batch.boxes.push_back(box);
    batch.bounds = batch.bounds.united(box);
}

bool overlaps(const Batch& batch, const Box& box) {
    // The common bounds rule out distant batches cheaply. They also span the gaps between boxes,
    // so the single boxes decide.
    return batch.bounds.overlaps(box) && std::any_of(batch.boxes.rbegin(), batch.boxes.rend(),
                                                     [&](const Box& each) { return each.overlaps(box); });
}

/// Without those that lie beneath something opaque that fills the area.
std::span<const Primitive> exposed(std::span<const Primitive> primitives, const Box& area) {
    // Goes from the top down to find the last primitive that covers the area. That one is kept, as
    // the first to be drawn.
    for (std::size_t i = primitives.size(); i-- > 0;) {
        const Material& material = primitives[i].material;
        if (material.blending == Blending::REPLACE && material.target == 0 && primitives[i].covers(area))
            return primitives.subspan(i);
    }
    return primitives;
}

} // namespace

std::span<const Batch> Batcher::batch(const Frame& frame, std::span<const Box> areas) {
    used = 0;
    for (const Box& area : areas)
        for (const Primitive& primitive : exposed(frame.primitives, area))
            if (const Box box = primitive.box.intersected(area); !box.empty())
                append(batchFor(primitive.material, box), primitive, box);
    return {batches.data(), used};
}

Batch& Batcher::batchFor(const Material& material, const Box& box) {
    // Joining a batch means being drawn before all later ones, so the search ends at the first
    // batch that the box overlaps. The material is compared first because overlap within a batch
    // does no harm: its vertices keep their order.
    for (std::size_t i = used; i-- > 0;) {
        if (batches[i].material == material)
            return batches[i];
        if (overlaps(batches[i], box))
            break;
    }

    if (used == batches.size())
        batches.emplace_back();
    // The reference holds only until the next call, as `emplace_back` may move the batches.
    Batch& fresh = batches[used++];
    fresh.material = material;
    fresh.vertices.clear();
    fresh.boxes.clear();
    fresh.bounds = {};
    return fresh;
}

} // namespace brisfolk
