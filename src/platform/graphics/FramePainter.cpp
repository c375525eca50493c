/*
 * Turns painting calls into the frame's flat list of quads, lowest first. A call takes colour and
 * material from model(), has its texture's page kept by the frame, and goes through add(), which
 * cuts it to the current clip. The context says which clip, layer and mask apply, and drawWithin()
 * swaps it while a nested drawing runs. Masks and shadows let their drawings append to the list
 * first, then inspect what was added and remove it, put a quad beneath it or reorder it, so they
 * depend on indices into that list.
 */
#include "platform/graphics/FramePainter.h"

#include "platform/graphics/BitmapOps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace brisfolk {
namespace {

/// From this many pixels on, a cheaper shader is worth a draw call of its own.
constexpr double LARGE_AREA = 128 * 128;

/// Smoothing looks at two pixels each way, so it skips some of a texture that is drawn much smaller.
constexpr double SMALLEST_SMOOTH_SCALE = 0.58;

/// The pixels of `clip` that the corners reach over; none if a corner is nowhere.
Box boxAround(const Corners& corners, const Box& clip) {
    // The bounds start inside out, so that the first corner sets all four.
    float left = HUGE_VALF, top = HUGE_VALF, right = -HUGE_VALF, bottom = -HUGE_VALF;
    for (const Corner& corner : corners) {
        // One test serves both coordinates, as an infinity or NaN in either one leaves the sum not
        // finite.
        if (!std::isfinite(corner.x + corner.y))
            return {};
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    // Clamping comes before the cast, because a float beyond the range of int must not be
    // converted. A shape outside the clip collapses onto its edge: with a clip from 0 to 100, a
    // quad from 120 to 130 becomes 100 to 100, which is empty.
    const auto within = [](float edge, int low, int high) {
        return static_cast<int>(std::clamp<float>(edge, low, high));
    };
    return {within(std::floor(left), clip.left, clip.right), within(std::floor(top), clip.top, clip.bottom),
            within(std::ceil(right), clip.left, clip.right),
            within(std::ceil(bottom), clip.top, clip.bottom)};
}

Primitive flat(const Box& box, Pixel color, const Material& material) {
    return {box, placeFill({}, box.rect()), color, material};
}

// Discs and pictures do not count, since their alpha may differ from pixel to pixel. Masks of this
// kind can be replaced by a clip, and shadows fall only from such quads.
bool isSolid(const Primitive& primitive) {
    return primitive.material.shading == Shading::FLAT && primitive.color.a == 255 &&
           primitive.covers(primitive.box);
}

/// Device pixels to a unit, along each axis.
Point scaleOf(const Matrix& transform) {
    if (isUpright(transform))
        return {transform.a, transform.d};
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

// Walks down the chain of reduced versions until one is not shrunk too far or there is none
// smaller; the axis that is shrunk less decides. At scale 1, 100 units held in 200 pixels are
// shown at 0.5, so the reduced version is tried; if that has 100 pixels, it is shown at 1 and
// taken.
const Texture& bestFit(const Texture& texture, Point scale) {
    const double shown = std::max(scale.x * texture.width / texture.region.width,
                                  scale.y * texture.height / texture.region.height);
    return texture.reduced && shown < SMALLEST_SMOOTH_SCALE ? bestFit(*texture.reduced, scale) : texture;
}

/// Where a clock's hand leaves a rectangle after a share of a turn.
Point rimPoint(const Rect& rect, double turn) {
    // Turn 0 points up and the hand goes clockwise, as y grows downwards. The reach stretches the
    // direction until its longer part is half a side: at an eighth of a turn both parts are about
    // 0.71, the reach is 0.71 too, and the point is the top right corner.
    const double x = std::sin(2 * std::numbers::pi * turn);
    const double y = -std::cos(2 * std::numbers::pi * turn);
    const double reach = 0.5 / std::max(std::abs(x), std::abs(y));
    return rect.center() + Point{x * reach * rect.width, y * reach * rect.height};
}

/// The place in a parallelogram of a point in the unit square.
Corner cornerAt(const Corners& corners, Point share) {
    // Corners 1 and 3 are the neighbours of corner 0, so the two edges from it suffice and corner
    // 2 is not read. Texture coordinates are mixed just as places are, which keeps the picture
    // still while it is cut.
    const auto mix = [&](float Corner::*field) {
        const float origin = corners[0].*field;
        return static_cast<float>(origin + (corners[1].*field - origin) * share.x +
                                  (corners[3].*field - origin) * share.y);
    };
    return {mix(&Corner::x), mix(&Corner::y), mix(&Corner::u), mix(&Corner::v)};
}

} // namespace

FramePainter::FramePainter(Frame& frame, GlyphCache& glyphs, const Box& screen, Color background)
    : frame(frame), glyphs(glyphs), context{screen} {
    frame.screen = screen;
    frame.primitives = {flat(screen, premultiplied(background), {.blending = Blending::REPLACE})};
    frame.colorMatrices.clear();
    frame.pages.clear();
}

Primitive FramePainter::model(const PaintState& state, Shading shading, Color color, bool opaque) {
    Primitive primitive{.color = premultiplied(color, state.alpha),
                        .material = {.shading = shading, .target = context.target, .mask = context.mask}};
    Material& material = primitive.material;
    // Erasing comes first, because whatever an inverted mask draws has to be taken away, whatever
    // its blend mode. Replacing is chosen only where it looks the same as normal blending: full
    // alpha, no mask to read, and no colour matrix that could change the alpha.
    if (context.erasing)
        material.blending = Blending::ERASE;
    else if (state.blendMode == BlendMode::MULTIPLY)
        material.blending = Blending::MULTIPLY;
    else if (opaque && primitive.color.a == 255 && context.mask == 0 && !state.colorMatrix)
        material.blending = Blending::REPLACE;

    // Equal matrices share one number, so that primitives using them can still have equal
    // materials. The first gets 1, since 0 stands for none.
    if (state.colorMatrix) {
        std::vector<ColorMatrix>& known = frame.colorMatrices;
        const std::size_t index = std::ranges::find(known, *state.colorMatrix) - known.begin();
        if (index == known.size())
            known.push_back(*state.colorMatrix);
        material.colorMatrix = static_cast<std::uint16_t>(index + 1);
    }
    return primitive;
}

const TexturePage* FramePainter::keep(const std::shared_ptr<TexturePage>& page) {
    // Textures that share a page may each keep a part of it alive, so the owner tells them apart.
    const auto sameOwner = [&](const std::shared_ptr<TexturePage>& kept) {
        return !kept.owner_before(page) && !page.owner_before(kept);
    };
    if (std::ranges::none_of(frame.pages, sameOwner))
        frame.pages.push_back(page);
    return page.get();
}

// Whatever has no pixel within the clip is dropped here, so masked() can tell from the length of
// the list whether a drawing left anything.
void FramePainter::add(Primitive primitive, const Corners& corners) {
    primitive.box = boxAround(corners, context.clip);
    primitive.corners = corners;
    if (!primitive.box.empty())
        frame.primitives.push_back(primitive);
}

void FramePainter::fill(const PaintState& state, const Rect& area, Color color) {
    add(model(state, Shading::FLAT, color, true), placeFill(state.transform, area));
}

void FramePainter::fillEllipse(const PaintState& state, const Rect& area, Color color) {
    // The soft rim reaches a little beyond the area.
    const Point scale = scaleOf(state.transform);
    // This is one device pixel in the object's units. The texture coordinates grow along with the
    // quad, so that 1 stays on the ellipse itself: an area 10 wide at scale 1 is padded to 12, the
    // coordinates reach 1.2, and the old edge lies at 5/6 of that.
    const Point rim{1 / scale.x, 1 / scale.y};
    const Rect padded{area.x - rim.x, area.y - rim.y, area.width + 2 * rim.x, area.height + 2 * rim.y};
    const Point reach{padded.width / area.width, padded.height / area.height};
    if (!area.empty())
        add(model(state, Shading::DISC, color),
            placeFreely(state.transform, padded, {-reach.x, -reach.y, 2 * reach.x, 2 * reach.y}));
}

void FramePainter::draw(const PaintState& state, const Rect& area, const Texture& texture, const Rect& source,
                        Color tint) {
    const Point scale = scaleOf(state.transform);
    const Point size{scale.x * area.width, scale.y * area.height};
    // The fit depends on device pixels to a unit of the source, not of the area: 50 units of
    // source stretched over 100 pixels count as a scale of 2.
    const Texture& shown = bestFit(texture, {size.x / source.width, size.y / source.height});
    const bool large = size.x * size.y >= LARGE_AREA;
    // White at full alpha changes nothing, so the tint can be left out. Small pictures keep the
    // tinted shader and normal blending even then, so that their materials can match those of
    // their neighbours.
    const bool plain = large && tint == WHITE && state.alpha == 1;

    Primitive primitive =
        model(state, plain ? Shading::PICTURE : Shading::TINTED_PICTURE, tint, large && texture.opaque);
    primitive.material.page = keep(shown.page);
    add(primitive, placePicture(state.transform, area, shown, source));
}

void FramePainter::drawSection(const PaintState& state, const Texture& texture, double ratio, Color tint) {
    const Texture& shown = bestFit(texture, scaleOf(state.transform));
    const Rect area{0, 0, shown.width, shown.height};
    const Corners whole = placePicture(state.transform, area, shown, area);
    const auto rim = [&](double turn) {
        return cornerAt(whole, rimPoint({0, 0, 1, 1}, std::min(turn, ratio)));
    };

    Primitive quarter = model(state, Shading::TINTED_PICTURE, tint);
    quarter.material.page = keep(shown.page);
    // Each quad spans the centre and up to a quarter of the rim, with a point halfway because the
    // picture's corners lie at odd eighths of a turn. Past the ratio the points stop at the hand:
    // for 0.3 the second quad has 0.25, 0.3 and 0.3, and so shrinks to a triangle.
    for (double turn = 0; turn < ratio; turn += 0.25)
        add(quarter, {cornerAt(whole, {0.5, 0.5}), rim(turn), rim(turn + 0.125), rim(turn + 0.25)});
}

void FramePainter::drawText(const PaintState& state, Point corner, const TextLayout& text, Color color) {
    // An em of slack on either side allows for glyphs that overhang the line. A text outside the
    // clip ends here, before any glyph is looked up or rasterised.
    const Rect ink{corner.x - text.fontSize, corner.y, text.width + 2 * text.fontSize, text.height};
    if (boxAround(placeFreely(state.transform, ink, {}), context.clip).empty())
        return;

    // The glyphs are set upright in pixels of their own; as a rule those are the screen's.
    const Point scale = scaleOf(state.transform);
    // Zoom is the scale at which glyphs are rasterised, capped by the largest size: a font of 40
    // units at scale 10 gets 6.4, for 256 pixels to the em, and the matrix below enlarges the
    // rest.
    const double zoom = std::min(std::max(scale.x, scale.y), GlyphCache::LARGEST_SIZE / text.fontSize);
    Matrix toScreen = state.transform * Matrix{1 / zoom, 0, 0, 1 / zoom, corner.x, corner.y};
    // Rounding the origin to whole pixels makes the glyphs' pixels fall exactly on the screen's;
    // any other transform keeps its fractions.
    if (isUpright(state.transform) && scale == Point{zoom, zoom})
        toScreen = {1, 0, 0, 1, std::floor(toScreen.tx + 0.5), std::floor(toScreen.ty + 0.5)};
    // Sizes are rounded to half pixels, so texts below three quarters of a pixel to the em are
    // left out.
    const int sizeStep = static_cast<int>(std::lround(text.fontSize * zoom * GlyphCache::SIZE_STEPS));
    if (sizeStep < GlyphCache::SIZE_STEPS)
        return;

    Primitive letter = model(state, Shading::TINTED_PICTURE, color);
    for (const auto& [character, pen] : text.glyphs) {
        // The whole pixels of the pen's place go into the quad and the remaining thirds into the
        // glyph: 10.4 pixels round to 31 thirds, which is column 10 and step 1.
        const auto [column, penStep] = std::div(
            static_cast<int>(std::lround(pen.x * zoom * GlyphCache::PEN_STEPS)), GlyphCache::PEN_STEPS);
        const auto& [region, offset] = glyphs.find({text.font, character, sizeStep, penStep, text.italic});
        // Looking up a glyph may begin a fresh page, so the page is compared after each lookup.
        // Letters added earlier still point to the old page, which the frame keeps alive.
        if (letter.material.page != glyphs.page().get())
            letter.material.page = keep(glyphs.page());
        const Rect area{column + offset.x, std::floor(pen.y * zoom + 0.5) + offset.y, region.width,
                        region.height};
        add(letter, placeFreely(toScreen, area, region));
    }
}

// With an empty clip the drawing is not run at all. Otherwise the outer context is put back
// afterwards, which lets such calls nest.
void FramePainter::drawWithin(const Context& inner, const Drawing& drawing) {
    if (inner.clip.empty())
        return;
    const Context outer = std::exchange(context, inner);
    drawing();
    context = outer;
}

// Runs the content up to four times, once for each strip that is not empty. The strips above and
// below take the full width and those beside the hole only its height, so no pixel is painted
// twice.
void FramePainter::drawAround(const Box& hole, const Drawing& content) {
    const Box all = context.clip;
    for (const Box& side :
         {Box{all.left, all.top, all.right, hole.top}, Box{all.left, hole.top, hole.left, hole.bottom},
          Box{hole.right, hole.top, all.right, hole.bottom},
          Box{all.left, hole.bottom, all.right, all.bottom}}) {
        Context beside = context;
        beside.clip = side.intersected(all);
        drawWithin(beside, content);
    }
}

void FramePainter::masked(MaskMode mode, const Drawing& mask, const Drawing& content) {
    const bool inverted = mode == MaskMode::OUTSIDE;
    const auto layer = static_cast<std::uint8_t>(context.depth + 1);

    // The layer ends up holding this mask and the one around it in one. A plain mask is drawn on a clear
    // layer through the outer one; an inverted mask is rubbed out of a copy of the outer one.
    const std::size_t first = frame.primitives.size();
    // The mask's own context already counts the new layer as used, so a mask nested inside it
    // takes the next one up instead of overwriting this one.
    drawWithin({context.clip, layer, inverted ? std::uint8_t{0} : context.mask, layer, inverted}, mask);
    // The span points into the frame's list, so it must not be used once the list has grown or
    // shrunk.
    const std::span<Primitive> shape = primitivesFrom(first);
    Context inside = context;
    inside.clip = {};
    for (const Primitive& primitive : shape)
        inside.clip = inside.clip.united(primitive.box);

    // A clip does the work of these masks, so their primitives are removed again. An empty mask
    // leaves an empty clip, in which the content is not run; if inverted, only the surroundings
    // remain to be drawn.
    if (shape.empty() || (shape.size() == 1 && isSolid(shape.front()))) {
        frame.primitives.resize(first);
        if (!inverted)
            drawWithin(inside, content);
    } else {
        const Material reset{.blending = Blending::REPLACE,
                             .target = layer,
                             .mask = inverted ? context.mask : std::uint8_t{0}};
        // The reset has to lie beneath the shape. It covers just the shape's bounds, the only part
        // of the layer that the content will read.
        frame.primitives.insert(frame.primitives.begin() + first,
                                flat(inside.clip, premultiplied(WHITE, inverted ? 1 : 0), reset));
        // Only the layer that is read changes; the content is still drawn on the target it had
        // before.
        inside.mask = inside.depth = layer;
        const std::size_t firstOfContent = frame.primitives.size();
        drawWithin(inside, content);
        // A mask that nothing was drawn through goes too, along with its reset.
        if (frame.primitives.size() == firstOfContent)
            frame.primitives.resize(first);
    }
    // Beyond the bounds an inverted mask hides nothing, so the content is drawn there without the
    // new layer. The content may thus run five times in all, and has to draw the same thing each
    // time.
    if (inverted)
        drawAround(inside.clip, content);
}

void FramePainter::shadowed(const PaintState& state, const DropShadow& shadow, const Drawing& content) {
    const std::size_t first = frame.primitives.size();
    content();

    Box caster;
    // The wider quad wins, and of equally wide ones the lower. Shapes drawn on mask layers cast
    // nothing.
    for (const Primitive& primitive : primitivesFrom(first))
        if (primitive.material.target == context.target && isSolid(primitive) &&
            std::pair(primitive.box.width(), primitive.box.bottom) > std::pair(caster.width(), caster.bottom))
            caster = primitive.box;

    // Rows of pixels that fade out over twice the distance, beneath the content.
    const std::size_t last = frame.primitives.size();
    const double rows = 2 * shadow.distance * scaleOf(state.transform).y;
    // A distance of 4 at scale 1 gives 8 rows; row 4 has strength 0.5 and so a quarter of the
    // shadow's alpha. The caster's box is in device pixels already, hence the state without a
    // transform.
    for (int row = 0; row < rows; ++row) {
        const double strength = 1 - row / rows;
        fill({.alpha = state.alpha * shadow.alpha * strength * strength},
             Box{caster.left, caster.bottom + row, caster.right, caster.bottom + row + 1}.rect(),
             shadow.color);
    }
    // The content had to be written first to find the caster, so the rows are now moved ahead of
    // it in the list.
    std::rotate(frame.primitives.begin() + first, frame.primitives.begin() + last, frame.primitives.end());
}

} // namespace brisfolk
