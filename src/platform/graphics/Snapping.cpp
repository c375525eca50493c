#include "platform/graphics/Snapping.h"

#include "platform/runtime/Arithmetic.h"

namespace brisfolk {
namespace {

/// A texture has a whole number of pixels, so its own size on the screen is up to half a pixel off.
constexpr double OWN_SIZE_TOLERANCE = 0.51;

/// A stretch of one axis.
struct Span {
    double from;
    double to;

    double length() const { return to - from; }
};

/// One axis of a picture: where it is on the screen, and which pixels of the page it shows.
struct Mapping {
    Span screen;
    Span page;
};

/// Two edges that meet reach their place by different sums, and must still round alike at half a pixel.
double nearestEdge(double position) {
    return roundHalfUp(position + 1e-6);
}

/// A hairline keeps one pixel.
Span snapped(Span span) {
    const Span result{nearestEdge(span.from), nearestEdge(span.to)};
    return result.length() == 0 && span.length() >= 0.5 ? Span{result.from, result.from + 1} : result;
}

/// `share` is the part of the texture that is shown, from 0 to 1, and `region` is all of it on the page.
Mapping mapAxis(Span screen, Span share, Span region) {
    const bool showsStart = share.from <= 0;
    const bool showsEnd = share.to >= 1 - 1e-9;
    const Span page{std::lerp(region.from, region.to, share.from),
                    std::lerp(region.from, region.to, share.to)};
    const bool ownSize = std::abs(screen.length() - page.length()) <= OWN_SIZE_TOLERANCE;
    const Span grid{nearestEdge(screen.from), nearestEdge(screen.to)};

    if (showsStart && showsEnd)
        return {ownSize ? Span{grid.from, grid.from + region.length()} : screen, region};
    if (ownSize && showsStart)
        return {grid, {region.from, region.from + grid.length()}};
    if (ownSize && showsEnd)
        return {grid, {region.to - grid.length(), region.to}};
    return {grid, page};
}

Corner corner(double x, double y, double u, double v) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(u), static_cast<float>(v)};
}

Corners upright(const Mapping& x, const Mapping& y) {
    return {corner(x.screen.from, y.screen.from, x.page.from, y.page.from),
            corner(x.screen.to, y.screen.from, x.page.to, y.page.from),
            corner(x.screen.to, y.screen.to, x.page.to, y.page.to),
            corner(x.screen.from, y.screen.to, x.page.from, y.page.to)};
}

Span across(const Rect& rect) {
    return {rect.x, rect.right()};
}

Span down(const Rect& rect) {
    return {rect.y, rect.bottom()};
}

} // namespace

Corners placeFreely(const Matrix& transform, const Rect& area, const Rect& source) {
    Corners corners = upright({across(area), across(source)}, {down(area), down(source)});
    for (Corner& each : corners) {
        const Point place = transform.apply(Point{each.x, each.y});
        each = corner(place.x, place.y, each.u, each.v);
    }
    return corners;
}

Corners placeFill(const Matrix& transform, const Rect& area) {
    if (transform.b != 0 || transform.c != 0)
        return placeFreely(transform, area, {});
    const Rect screen = transform.apply(area);
    return upright({snapped(across(screen)), {}}, {snapped(down(screen)), {}});
}

Corners placePicture(const Matrix& transform, const Rect& area, const Texture& texture, const Rect& source) {
    const Rect& region = texture.region;
    if (!isUpright(transform)) {
        const Matrix toPage{region.width / texture.width,   0,        0,
                            region.height / texture.height, region.x, region.y};
        return placeFreely(transform, area, toPage.apply(source));
    }
    const Rect screen = transform.apply(area);
    const Rect share{source.x / texture.width, source.y / texture.height, source.width / texture.width,
                     source.height / texture.height};
    return upright(mapAxis(across(screen), across(share), across(region)),
                   mapAxis(down(screen), down(share), down(region)));
}

} // namespace brisfolk
