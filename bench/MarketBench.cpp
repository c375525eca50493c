/*
 * Times what the bank, shop and stock screens do to build themselves and describe a frame, with no
 * pixels painted. buildAndShow makes a new screen each turn, while updatePrices keeps one
 * StockScreen and moves the market before each render. Both start the game first, and take one
 * picture of it before the loop so that this cost stays out of the turns.
 */
#include "core/managers/market/StockExchange.h"
#include "core/view/screens/bank/BankScreen.h"
#include "core/view/screens/shop/ShopScreen.h"
#include "core/view/screens/stock/StockScreen.h"
#include "support/game/GameHarness.h"

#include <benchmark/benchmark.h>

namespace brisfolk {
namespace {

/// Keeps nothing of a frame, which leaves what the views do to make it: their texts and their charts.
class BlindPainter : public Painter {
public:
    void fill(const PaintState&, const Rect&, Color) override {}
    void fillEllipse(const PaintState&, const Rect&, Color) override {}
    void draw(const PaintState&, const Rect&, const Texture&, const Rect&, Color) override {}
    void drawSection(const PaintState&, const Texture&, double, Color) override {}
    void drawText(const PaintState&, Point, const TextLayout&, Color) override {}
    // The content must still run, here and in shadowed: views draw their nested parts inside it,
    // and their work would otherwise go uncounted.
    void masked(MaskMode, const Drawing&, const Drawing& content) override { content(); }
    void shadowed(const PaintState&, const DropShadow&, const Drawing& content) override { content(); }
};

/// A late life, in a window so many pixels wide.
GameSetup lateLife(const benchmark::State& state) {
    const auto width = static_cast<int>(state.range());
    return {.record = Saves::late(), .machine = {.size = {width, width * 854 / 480}}};
}

void show(const Screen& screen) {
    BlindPainter painter;
    // A plain scale, the same both ways, without shift or turn.
    screen.render(painter, {.transform = {GameContext::SCALE, 0, 0, GameContext::SCALE}});
}

template <class Kind>
void buildAndShow(benchmark::State& state) {
    GameHarness app(lateLife(state));
    app.picture();
    for ([[maybe_unused]] auto turn : state)
        show(Kind());
}
BENCHMARK(buildAndShow<BankScreen>)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndShow<ShopScreen>)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndShow<StockScreen>)->Arg(480)->Arg(1080)->Unit(benchmark::kMillisecond);

void updatePrices(benchmark::State& state) {
    GameHarness app(lateLife(state));
    app.picture();
    // Made once, so that a turn pays for the new prices and the render but not for building the
    // screen.
    const StockScreen screen;
    for ([[maybe_unused]] auto turn : state) {
        game().market().update();
        show(screen);
    }
}
BENCHMARK(updatePrices)->Arg(480)->Arg(1080)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brisfolk
