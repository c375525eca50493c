/*
 * Makes textures from SVG drawings in two stages. The constructor starts one background job per
 * symbol, which draws it, applies its effects and derives the smaller versions. `finish` waits for
 * the jobs, packs all bitmaps as one flat list and cuts the result up by symbol again. The jobs
 * hold `this` and each writes its own element of `versions`, so the converter must stay where it
 * is until they are done.
 */
#include "platform/graphics/Converter.h"

#include "platform/graphics/Atlas.h"
#include "platform/graphics/BitmapOps.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Rasterizer.h"
#include "platform/runtime/Device.h"

#include <charconv>
#include <numeric>
#include <stdexcept>

namespace brisfolk {
namespace {

double numberAfter(std::string_view tag, std::string_view attribute) {
    double number = 0;
    if (const std::size_t place = tag.find(attribute); place != std::string_view::npos)
        std::from_chars(tag.data() + place + attribute.size(), tag.data() + tag.size(), number);
    // Catches a number that is missing, unreadable, zero or negative; put as a negation, it
    // catches NaN too.
    if (!(number > 0))
        throw std::runtime_error("a drawing has no size: " + std::string(tag));
    return number;
}

/// A picture that will be halved gets a number of pixels that can be.
int pixelsAlong(double units, const Symbol& symbol) {
    // Rounding happens at the scale of the smallest version. Two reductions make a block of 4, so
    // the result is a multiple of 4.
    const int block = 1 << symbol.reductions;
    return pixelsFor(units, symbol.pixelsPerUnit / block) * block;
}

std::vector<Bitmap> rasterizeVersions(Rasterizer& rasterizer, const Symbol& symbol) {
    Bitmap bitmap = rasterizer.rasterize(symbol.svg, pixelsAlong(symbol.size.x, symbol),
                                         pixelsAlong(symbol.size.y, symbol));
    if (symbol.colorMatrix)
        applyColorMatrix(bitmap, *symbol.colorMatrix);
    // The margin comes before the blur, which needs clear pixels to spread into and would
    // otherwise be cut off at the drawing's edge.
    if (symbol.margin > 0) {
        const int margin = pixelsFor(symbol.margin, symbol.pixelsPerUnit);
        bitmap = cropped(bitmap, -margin, -margin, bitmap.width + 2 * margin, bitmap.height + 2 * margin);
    }
    if (symbol.blurRadius > 0)
        blur(bitmap, pixelsFor(symbol.blurRadius, symbol.pixelsPerUnit));

    std::vector<Bitmap> versions;
    versions.push_back(std::move(bitmap));
    for (int i = 0; i < symbol.reductions; ++i)
        versions.push_back(halved(versions.back()));
    return versions;
}

/// The first of the versions, leading to the others.
Texture chain(std::span<const Texture> versions, const Symbol& symbol) {
    Texture texture = versions.front();
    // Every version reports the same logical size, however few pixels it has, so one can replace
    // another without a change of scale.
    texture.width = symbol.size.x + 2 * symbol.margin;
    texture.height = symbol.size.y + 2 * symbol.margin;
    if (versions.size() > 1)
        texture.reduced = std::make_shared<Texture>(chain(versions.subspan(1), symbol));
    return texture;
}

} // namespace

Point svgSize(std::string_view svg) {
    // Without an `<svg` the tag is empty, and `numberAfter` throws. Cutting at the first `>` keeps
    // the sizes of inner elements from being taken for the document's.
    std::string_view tag = svg.substr(std::min(svg.find("<svg"), svg.size()));
    tag = tag.substr(0, tag.find('>'));
    // The leading space keeps `stroke-width` from matching, and the quote puts the number directly
    // behind the match.
    return {numberAfter(tag, " width=\""), numberAfter(tag, " height=\"")};
}

Converter::Converter(std::vector<Symbol> symbols) : _symbols(std::move(symbols)), versions(_symbols.size()) {
    // The longest drawing takes longest, and must not be the last to begin.
    std::vector<std::size_t> order(_symbols.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater(),
                      [this](std::size_t index) { return _symbols[index].svg.size(); });

    Rasterizer& rasterizer = device<Rasterizer>();
    std::vector<Rasterizer::Job> work;
    work.reserve(order.size());
    for (const std::size_t index : order)
        work.emplace_back(
            [this, index, &rasterizer] { versions[index] = rasterizeVersions(rasterizer, _symbols[index]); });
    jobs = rasterizer.runInBackground(std::move(work));
}

bool Converter::done() const {
    return jobs.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<Texture> Converter::finish() {
    // `get` passes on a stored exception and leaves the future without a state, so `finish` works
    // once and `done` must not be asked afterwards.
    jobs.get();
    std::vector<Bitmap> bitmaps;
    for (std::vector<Bitmap>& ofSymbol : versions)
        std::ranges::move(ofSymbol, std::back_inserter(bitmaps));
    const std::vector<Texture> packed = packIntoAtlases(bitmaps);

    std::vector<Texture> textures;
    std::span<const Texture> rest = packed;
    for (const Symbol& symbol : _symbols) {
        // Each symbol has `reductions + 1` textures in a row: with reductions of 2 and 0, the
        // first takes entries 0 to 2 and the second entry 3. This relies on the packing to keep
        // the order of the bitmaps.
        textures.push_back(chain(rest.first(symbol.reductions + 1), symbol));
        rest = rest.subspan(symbol.reductions + 1);
    }
    return textures;
}

} // namespace brisfolk
