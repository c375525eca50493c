/*
 * Turns the embedded drawings into textures and hands them out by name. `library` decides the
 * size, sharpness and effects of each one, and a `Converter` works through that list on its own
 * threads while a timer polls it. `finish` stores the results, drops the converter and raises
 * COMPLETE. `loadTexture` and `loadBitmap` bypass all this and rasterize a single drawing on the
 * spot.
 */
#include "core/utils/Assets.h"

#include "core/data/TextFormats.h"
#include "core/utils/FontCache.h"
#include "core/utils/GameContext.h"
#include "platform/graphics/ColorAdjust.h"
#include "platform/graphics/Converter.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Rasterizer.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Embedded.h"

#include <stdexcept>

namespace brisfolk {
namespace {

constexpr std::string_view FOLDER = "art/";
constexpr std::string_view EXTENSION = ".svg";
constexpr double POLL_MILLISECONDS = 4;

/// The drawings are made for a screen 1080 pixels wide, and the map at twice that.
constexpr double FILE_UNITS_PER_UNIT = 1080.0 / GameContext::WIDTH;
constexpr Point MAP_SIZE{720, 1600};

/// A new figure is shown very large; in the clothes that it buys later it never gets much above its own size.
constexpr double NEW_FIGURE_ZOOM = 2.5;

// A name in this list gets the town's zoom and a blurred twin, so it must match the drawing's file
// name.
constexpr std::array<std::string_view, 7> BUILDINGS{
    "stock", "office", "university", "hall_of_fame", "shop", "employment_agency", "bank"};
constexpr double BLUR_RADIUS = 2;
constexpr double BLUR_MARGIN = 12;

/// The town is scaled so that the map is two screens high.
double townZoom() {
    // For a viewport 790 units high this gives (1580 + 20) / 1600 = 1.
    return (2.0 * GameContext::VIEWPORT_HEIGHT() + 20) / MAP_SIZE.y;
}

bool isBuilding(std::string_view name) {
    return std::ranges::find(BUILDINGS, name) != BUILDINGS.end();
}

/// A sex, a layer and a level, as in "mt3".
bool isClothing(std::string_view name) {
    // The third character is not checked. Names such as "mf1" fail on their second letter, which
    // is why `isDesaturated` lists them itself.
    return name.size() == 3 && name.find_first_of("mf") == 0 && name.find_first_of("tmb", 1) == 1;
}

bool isDesaturated(std::string_view name) {
    constexpr std::array<std::string_view, 6> SKIN{"fs", "ff1", "ff2", "ms", "mf1", "mf2"};
    return isClothing(name) || std::ranges::find(SKIN, name) != SKIN.end();
}

Point logicalSize(std::string_view svg) {
    const Point size = svgSize(svg);
    return {size.x / FILE_UNITS_PER_UNIT, size.y / FILE_UNITS_PER_UNIT};
}

Symbol symbolFor(std::string_view family, std::string_view name, std::string_view svg) {
    Symbol symbol{
        .name = std::string(name), .svg = svg, .size = logicalSize(svg), .pixelsPerUnit = GameContext::SCALE};
    if (name == "map") {
        symbol.size = MAP_SIZE;
        // The cap keeps the map's height within one texture page: a limit of 4096 pixels allows at
        // most 4096 / 1600 = 2.56 pixels per unit.
        symbol.pixelsPerUnit =
            std::min(GameContext::SCALE * townZoom(), device<Graphics>().maxPageSize() / MAP_SIZE.y);
    } else if (isBuilding(name)) {
        symbol.pixelsPerUnit *= townZoom();
    } else if (family == "avatar") {
        // Level 0 clothes count as part of a new figure and get the full zoom of 2.5 with two
        // reductions. "mt3" gets 1.25 and one.
        const bool bought = isClothing(name) && !name.ends_with('0');
        symbol.pixelsPerUnit *= bought ? NEW_FIGURE_ZOOM / 2 : NEW_FIGURE_ZOOM;
        symbol.reductions = bought ? 1 : 2;
    }
    if (isDesaturated(name))
        symbol.colorMatrix = ColorAdjust{.saturation = -20, .contrast = 10}.matrix();
    return symbol;
}

/// The look of a building that is still locked.
Symbol blurredTwin(Symbol building) {
    // The suffix is part of the lookup name, as in "bank_blured", so its spelling must stay as
    // callers use it.
    building.name += "_blured";
    building.pixelsPerUnit /= 2;
    building.blurRadius = BLUR_RADIUS;
    building.margin = BLUR_MARGIN;
    return building;
}

std::vector<Symbol> library() {
    std::vector<Symbol> symbols;
    for (auto [path, svg] : embeddedFiles(FOLDER)) {
        path.remove_prefix(FOLDER.size());
        // "art/avatar/mt3.svg" gives the family "avatar" and the name "mt3". A file directly under
        // the folder has no slash, so its family equals the whole path and it is skipped.
        const std::string_view family = path.substr(0, path.find('/'));
        if (family == path || family == "splash" || family == "camera" || !path.ends_with(EXTENSION))
            continue;
        path.remove_suffix(EXTENSION.size());
        const std::string_view name = path.substr(family.size() + 1);
        // Textures are stored by name without the family, so a name must be unique across families
        // or the later drawing replaces the earlier.
        symbols.push_back(symbolFor(family, name, svg));
        // `blurredTwin` takes its argument by value, so the copy is complete before `push_back`
        // can move the vector's storage.
        if (isBuilding(name))
            symbols.push_back(blurredTwin(symbols.back()));
    }
    return symbols;
}

std::string_view fileOf(std::string_view drawing) {
    // An empty result counts as a missing drawing.
    const std::string_view svg = embeddedFile(std::string(FOLDER).append(drawing).append(EXTENSION));
    if (svg.empty())
        throw std::out_of_range("there is no drawing named " + std::string(drawing));
    return svg;
}

} // namespace

// Both are defined here because the header only declares `Converter`, and the `unique_ptr` needs
// the whole type to destroy it.
Assets::Assets() = default;
Assets::~Assets() = default;

void Assets::prepare() {
    // The fonts have to be registered first, since `writeFontCache` looks them up by name.
    TextFormats::init();
    converter = std::make_unique<Converter>(library());
    // The wait for the disk passes while the converter's threads are at work.
    writeFontCache();
    poll.repeat(POLL_MILLISECONDS, [this] {
        if (converter->done())
            finish();
    });
}

// Reached from the poll or called directly by someone who can't wait for it. It needs the
// converter that `prepare` made, so it can run once for each `prepare`.
void Assets::finish() {
    // Another tick would find no converter.
    poll.stop();
    const std::vector<Texture> converted = converter->finish();
    for (std::size_t i = 0; i < converted.size(); ++i) {
        // Results are matched to symbols by index, so both lists must keep the same order.
        auto& [name, texture] = *textures.insert_or_assign(converter->symbols()[i].name, converted[i]).first;
        texture.name = name;
    }
    converter.reset();
    dispatchEvent(COMPLETE);
}

const Texture& Assets::getTexture(std::string_view name) const {
    const auto found = textures.find(name);
    if (found == textures.end())
        throw std::out_of_range("there is no texture named " + std::string(name));
    return found->second;
}

Texture Assets::loadTexture(std::string_view drawing, double zoom) {
    const Point size = logicalSize(fileOf(drawing));
    // The bitmap is made with enough pixels for the zoom. Width and height are then set back to
    // logical units, so `zoom` changes the sharpness and not the size on screen.
    Texture texture = makeTexture(loadBitmap(drawing, pixelsFor(size.y, GameContext::SCALE * zoom)));
    texture.width = size.x;
    texture.height = size.y;
    return texture;
}

Bitmap Assets::loadBitmap(std::string_view drawing, int height) {
    const std::string_view svg = fileOf(drawing);
    const Point size = svgSize(svg);
    // The width follows the height's scale: a 200 by 100 drawing asked for at height 50 is scaled
    // by 0.5, to a width of about 100.
    return device<Rasterizer>().rasterize(svg, pixelsFor(size.x, height / size.y), std::max(1, height));
}

} // namespace brisfolk
