/*
 * Draws a share's price curve as a shaded area with a line on top and keeps the picture as a
 * texture. An update only fetches prices and drops the texture; the next paint that finds the
 * chart on the screen draws a new one. The bitmaps go into an atlas shared through ChartPages,
 * which also counts the living charts: the constructor raises the count, the destructor lowers it,
 * and the last chart releases the atlas.
 */
#include "core/view/ui/components/Chart.h"

#include "core/data/Style.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Rasterizer.h"
#include "platform/graphics/SlotAtlas.h"
#include "platform/runtime/Device.h"

namespace brisfolk {
namespace {

/// Room for the charts that a page shows, and for those that replace them at an update.
constexpr int CHARTS_TO_A_PAGE = 8;

/// The charts share pages, so that the rows of the stock page are drawn in a few calls. The pages go with the
/// last chart.
struct ChartPages {
    std::optional<SlotAtlas> atlas;
    int charts = 0;
};

} // namespace

Chart::Chart(int id, int periodLength) : id(id) {
    ++processWide<ChartPages>().charts;
    setTouchable(false);
    update(periodLength);
}

Chart::~Chart() {
    // The chart lets go of its own texture before the atlas that it came from can be dropped.
    texture.reset();
    ChartPages& pages = processWide<ChartPages>();
    if (pages.charts > 0 && --pages.charts == 0)
        pages.atlas.reset();
}

void Chart::update(int periodLength) {
    prices = StockExchange::getCompanyPriceHistory(id, periodLength);
    texture.reset();
    invalidate();
}

double Chart::depthOf(double price) const {
    // With edges at 10 and 20, a price of 15 lies at (1 - 0.5) * 150 = 75; the upper edge gives 0.
    // The two edges must differ, since their distance is the divisor.
    return (1 - (price - prices.min) / (prices.max - prices.min)) * HEIGHT;
}

void Chart::paint(Painter& painter, const PaintState& state) const {
    const Rect screen{0, 0, GameContext::WIDTH * GameContext::SCALE,
                      GameContext::HEIGHT * GameContext::SCALE};
    if (state.transform.apply(localBounds()).intersected(screen).empty())
        return;
    if (!texture)
        texture = drawTexture();
    painter.draw(state, localBounds(), *texture, localBounds(), WHITE);
}

Texture Chart::drawTexture() const {
    // Two or more prices are needed: 31 of them have 30 gaps, so the first lies at 0 and the last
    // at WIDTH.
    const double step = WIDTH / static_cast<double>(prices.history.size() - 1);
    std::vector<Point> curve;
    // The curve's size before each insertion is the index of the price.
    for (const double price : prices.history)
        curve.push_back({step * static_cast<double>(curve.size()), depthOf(price)});

    std::vector<Point> area = curve;
    // The curve ends at the right, so the lower right corner comes first and the lower left one
    // closes the polygon.
    area.insert(area.end(), {{WIDTH, HEIGHT}, {0, HEIGHT}});
    const Brush fading({0, 0}, {0, HEIGHT},
                       {{80 / 255.0, Style::COLOR_ACTIVE, 0.8}, {1, Style::COLOR_ACTIVE, 0}});

    VectorDrawing drawing(WIDTH, HEIGHT);
    drawing.fillPolygon(std::move(area), fading);
    drawing.drawLine(std::move(curve), 1, Style::COLOR_ACTIVE_DARK_INTENSE);
    const Bitmap bitmap = device<Rasterizer>().rasterize(drawing, pixelsFor(WIDTH, GameContext::SCALE),
                                                         pixelsFor(HEIGHT, GameContext::SCALE));
    // paint keeps the empty texture too, so there is no new attempt before the next update.
    if (bitmap.pixels.empty())
        return {};
    std::optional<SlotAtlas>& atlas = processWide<ChartPages>().atlas;
    if (!atlas || !atlas->fits(bitmap.width, bitmap.height))
        atlas.emplace(bitmap.width, bitmap.height, CHARTS_TO_A_PAGE);
    Texture texture = atlas->add(bitmap);
    // The bitmap is measured in pixels, but paint draws the texture in the chart's own units.
    texture.width = WIDTH;
    texture.height = HEIGHT;
    return texture;
}

} // namespace brisfolk
