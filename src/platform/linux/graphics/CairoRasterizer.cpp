/*
 * Turns SVG text and vector drawings into bitmaps, each scaled from its own units to the size
 * asked for and painted on a transparent cairo sheet. What librsvg reports as an error becomes an
 * exception. Background jobs are shared out among a few threads behind a single future, and fonts
 * go to FreeType.
 */
#include "platform/linux/graphics/CairoRasterizer.h"

#include "platform/graphics/Converter.h"
#include "platform/linux/graphics/Cairo.h"
#include "platform/linux/graphics/FreeTypeFace.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace brisfolk {
namespace {

/// More would only wait for the largest drawing.
constexpr unsigned MOST_THREADS = 4;

// Takes the error over: the message is copied before the error is freed, and then thrown.
void throwIfSet(GError* error) {
    if (!error)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("a drawing cannot be read: " + message);
}

void setBrush(cairo_t* cairo, const Brush& brush) {
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 gives 1, about 0.5,
    // and 0.
    const auto channel = [](Color color, int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_pattern_t* pattern =
        cairo_pattern_create_linear(brush.from.x, brush.from.y, brush.to.x, brush.to.y);
    for (const auto& [ratio, color, alpha] : brush.stops)
        cairo_pattern_add_color_stop_rgba(pattern, ratio, channel(color, 16), channel(color, 8),
                                          channel(color, 0), alpha);
    cairo_set_source(cairo, pattern);
    // The context holds its own reference by now; this gives up ours.
    cairo_pattern_destroy(pattern);
}

void paintShape(cairo_t* cairo, const VectorDrawing::Shape& shape) {
    // With no current point the first call only moves there. Stroking or filling clears the path,
    // so each shape starts afresh.
    for (const Point point : shape.points)
        cairo_line_to(cairo, point.x, point.y);
    setBrush(cairo, shape.brush);
    cairo_set_line_width(cairo, shape.thickness);
    if (shape.thickness > 0)
        cairo_stroke(cairo);
    else
        cairo_fill(cairo);
}

void runOnThreads(const std::vector<Rasterizer::Job>& jobs) {
    // Each thread draws the next free index, so each job runs once, and a thread with small jobs
    // simply takes more of them.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++)
            jobs[job]();
    };
    std::vector<std::future<void>> others;
    // Eight cores give three helpers besides this thread. An unknown count is 0 and gives none,
    // and this thread does all the work.
    for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), MOST_THREADS); ++i)
        others.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void>& other : others)
        other.get();
}

} // namespace

Bitmap CairoRasterizer::rasterize(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    // Past this line `error` is null again or still, which lets the rendering below use it too.
    throwIfSet(error);
    const Point size = svgSize(svg);
    return paintWithCairo(width, height, [&](cairo_t* cairo) {
        // Each axis has its own factor: 24 units drawn 48 pixels wide are doubled, whatever the
        // height does.
        cairo_scale(cairo, width / size.x, height / size.y);
        const RsvgRectangle viewport{0, 0, size.x, size.y};
        rsvg_handle_render_document(document.get(), cairo, &viewport, &error);
        throwIfSet(error);
    });
}

Bitmap CairoRasterizer::rasterize(const VectorDrawing& drawing, int width, int height) {
    return paintWithCairo(width, height, [&](cairo_t* cairo) {
        // Lines are scaled too, as their thickness is in the drawing's units.
        cairo_scale(cairo, width / drawing.width(), height / drawing.height());
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        for (const VectorDrawing::Shape& shape : drawing.shapes())
            paintShape(cairo, shape);
    });
}

std::unique_ptr<Typeface> CairoRasterizer::loadTypeface(std::string_view file) {
    return openFreeTypeFace(file);
}

std::future<void> CairoRasterizer::runInBackground(std::vector<Job> jobs) {
    // The future comes from `std::async`, so dropping it waits until the jobs are done.
    return std::async(std::launch::async, runOnThreads, std::move(jobs));
}

} // namespace brisfolk
