/*
 * Draws a texture whole, or as nine cells when a grid is set. Each axis is cut at the grid's
 * edges; the source cells keep those cuts, while the target cells are moved to counter the image's
 * own scale.
 */
#include "platform/display/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brisfolk {
namespace {

using Cuts = std::array<double, 4>;

/// Where the cuts of one axis must lie so that, once scaled, the two ends have their own size again.
Cuts stretched(const Cuts& cuts, double scale) {
    const double head = cuts[1];
    const double tail = cuts[3] - cuts[2];
    // With cuts 0, 10, 20, 30 and scale 2, the ends shrink to 5 and appear as 10. At scale 0.5 the
    // factor stops at 1.5, where the ends meet and the middle vanishes.
    const double factor = std::min(1 / std::abs(scale), cuts[3] / (head + tail));
    return {0, head * factor, cuts[3] - tail * factor, cuts[3]};
}

Rect cell(const Cuts& xs, const Cuts& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void Image::paint(Painter& painter, const PaintState& state) const {
    if (!_texture.page)
        return;
    if (!scale9Grid)
        return painter.draw(state, localBounds(), _texture, localBounds(), _color);

    const Cuts sourceX{0, scale9Grid->x, scale9Grid->right(), _texture.width};
    const Cuts sourceY{0, scale9Grid->y, scale9Grid->bottom(), _texture.height};
    const Cuts areaX = stretched(sourceX, scaleX());
    const Cuts areaY = stretched(sourceY, scaleY());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (const Rect area = cell(areaX, areaY, column, row); !area.empty())
                painter.draw(state, area, _texture, cell(sourceX, sourceY, column, row), _color);
}

} // namespace brisfolk
