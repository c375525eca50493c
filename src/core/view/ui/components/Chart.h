#pragma once

#include "core/managers/market/StockExchange.h"
#include "core/utils/GameContext.h"
#include "platform/display/DisplayObject.h"

namespace brisfolk {

/// The curve of one share's recent prices, as sharp as the screen. Its one texture is drawn only when the
/// curve is about to be seen, so a chart on another page or further down costs nothing, and it shares a page
/// with the other charts, so that the rows that show them are drawn together.
class Chart : public DisplayObject {
public:
    static constexpr int WIDTH = GameContext::WIDTH;
    static constexpr int HEIGHT = 150;

    /// The period is counted in updates of the market.
    Chart(int id, int periodLength);
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;
    ~Chart() override;

    void update(int periodLength);

    /// The prices at the lower and the upper edge, and the highest of the period.
    double minValue() const { return prices.min; }
    double maxValue() const { return prices.max; }
    double topValue() const { return prices.top; }
    /// One update before the current price.
    double getPreviousPrice() const { return prices.history[prices.history.size() - 2]; }
    /// How far below the upper edge a price lies.
    double depthOf(double price) const;

    Rect localBounds() const override { return {0, 0, WIDTH, HEIGHT}; }

protected:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    Texture drawTexture() const;

    int id;
    PriceHistory prices;
    mutable std::optional<Texture> texture;
};

} // namespace brisfolk
