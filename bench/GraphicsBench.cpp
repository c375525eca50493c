/*
 * Measures the drawing layer without the game around it: preparing the picture library, scrolling
 * a made-up page of sixty rows, drawing three quads straight through the graphics device, and a
 * minute at rest. Benchmarks with a page keep one order: the harness, any device to be swapped in,
 * prepareAssets, then addPageOfRows, which asks the library for textures. Each benchmark makes its
 * own harness, and preparation stays outside the timed part except in prepareLibrary, where it is
 * the thing timed.
 */
#include "core/data/Style.h"
#include "core/data/TextFormats.h"
#include "core/utils/Assets.h"
#include "core/utils/GameContext.h"
#include "measure/Gauges.h"
#include "measure/IdleGraphics.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/graphics/Snapping.h"
#include "platform/linux/graphics/CairoRasterizer.h"
#include "support/StageHarness.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <thread>

namespace brisfolk {
namespace {

void prepareAssets(StageHarness& harness) {
    GameContext::SCALE = harness.scale();
    GameContext::HEIGHT = static_cast<int>(harness.stage.stageHeight() / harness.scale());
    assets().prepare();
    // The sleep lets real time pass for work on other threads, while advance moves the harness's
    // clock by 20 ms. prepareLibrary's result includes these sleeps, so it is only exact to a
    // millisecond or so.
    while (!assets().ready()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        harness.advance(20);
    }
}

void addText(Sprite& row, std::string_view code, std::string_view text, Point place) {
    auto& field = row.add<TextField>(TextFormats::getFormat(code));
    field.setText(text);
    field.setPosition(place);
}

Sprite& addPageOfRows(Stage& stage) {
    stage.setColor(Style::COLOR_BG_BRIGHT);
    Sprite& rows = stage.add<ScrollContainer>(Axis::VERTICAL, stage.stageWidth(), stage.stageHeight())
                       .content()
                       .add<Sprite>();
    for (int i = 0; i < 60; ++i) {
        auto& row = rows.add<Sprite>();
        row.setY(i * (Style::BLOCK_MEDIUM + Style::BLOCK_SEPARATION));
        row.add<Quad>(GameContext::WIDTH, Style::BLOCK_MEDIUM);
        // The bar widens by 8 a row, from nothing in row 0 to 472 in row 59.
        row.add<Quad>(i * 8, Style::PROGRESSBAR_HEIGHT, Style::COLOR_ACTIVE).setY(84);
        row.add<Image>(assets().getTexture("button")).setPosition(358, 23);
        row.add<Image>(assets().getTexture("price_tag")).setPosition(270, 8);
        addText(row, "BMDC", "Challenge number " + std::to_string(i), {18, 10});
        addText(row, "DSDL", "Earn a million dollars on the stock exchange\nwithout taking a loan", {18, 36});
        addText(row, "BSBC", "$1.25M", {288, 11});
        addText(row, "BSDC", "Collect", {385, 33});
    }
    return rows;
}

/// From the start of the preparation to the last texture, for a window so many pixels wide.
void prepareLibrary(benchmark::State& state) {
    const auto width = static_cast<int>(state.range());
    for ([[maybe_unused]] auto turn : state) {
        // Multiplying first keeps the proportion in whole numbers: 480 gives 854 and 1080 gives
        // 1921, whereas 854 / 480 alone would be 1.
        StageHarness harness({.size = {width, width * 854 / 480}});
        installDevice<Rasterizer, CairoRasterizer>();
        const Stopwatch stopwatch;
        prepareAssets(harness);
        // SetIterationTime wants seconds. With UseManualTime only this value counts, so building
        // the harness is left out.
        state.SetIterationTime(stopwatch.milliseconds() / 1000);
    }
}
BENCHMARK(prepareLibrary)->Arg(480)->Arg(1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// One frame of a moving page: without the driver's share of the work, and with all of it.
void scrollSixtyRows(benchmark::State& state, bool drawn) {
    StageHarness harness;
    if (!drawn)
        installDevice<Graphics, IdleGraphics>();
    prepareAssets(harness);
    Sprite& rows = addPageOfRows(harness.stage);
    int drawCalls = 0;
    for ([[maybe_unused]] auto turn : state) {
        // fmod keeps the sign of its first argument, so from 0 the page moves up to -3993.1 in 547
        // turns, and the next gives -0.4 instead of -4000.4.
        rows.setY(std::fmod(rows.y() - 7.3, 4000));
        benchmark::DoNotOptimize(harness.picture());
        drawCalls = std::max(drawCalls, harness.renderer.statistics().drawCalls);
    }
    state.counters["drawCalls"] = drawCalls;
}
BENCHMARK_CAPTURE(scrollSixtyRows, ownTime, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scrollSixtyRows, drawnAndReadBack, true)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The baseline of a whole frame: three translucent pictures, each as large as the window.
void drawThreeQuads(benchmark::State& state) {
    const StageHarness harness;
    Frame frame{.screen = {0, 0, harness.stage.stageWidth(), harness.stage.stageHeight()}};
    const Texture picture =
        makeTexture(Bitmap(frame.screen.width(), frame.screen.height(), {10, 20, 30, 128}));
    // The material holds a bare pointer to the page and batches is a span that owns nothing, so
    // picture, frame and batcher must all outlive the loop.
    frame.primitives.assign(3, {.box = frame.screen,
                                .corners = placeFreely({}, picture.region, picture.region),
                                .material = {.page = picture.page.get(), .shading = Shading::PICTURE}});
    Batcher batcher;
    const std::span<const Batch> batches = batcher.batch(frame, {&frame.screen, 1});
    for ([[maybe_unused]] auto turn : state) {
        device<Graphics>().draw(frame, batches);
        // Waits until GL has done the work; otherwise a turn could time little more than the
        // queueing of commands.
        glFinish();
    }
}
BENCHMARK(drawThreeQuads)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

/// A minute in which nothing changes.
void restOnSixtyRows(benchmark::State& state) {
    StageHarness harness;
    prepareAssets(harness);
    addPageOfRows(harness.stage);
    // Frames still owed to the new page fall in these 100 ms, before the count is cleared.
    harness.advance(100);
    harness.framesDrawn = 0;
    for ([[maybe_unused]] auto turn : state)
        harness.advance(60'000);
    state.counters["framesDrawn"] = harness.framesDrawn;
}
// The count is not cleared between turns, so a single turn keeps it to one minute.
BENCHMARK(restOnSixtyRows)->Iterations(1);

} // namespace
} // namespace brisfolk
