/*
 * Runs the stage on a clock that moves only when a test moves it. Gestures turn logical points
 * into device pixels, hand them to the stage and run a frame, so that the test looks at a stage
 * that has had time to react. `advance` runs each frame that falls due, while `fastForward` takes
 * coarse steps with one frame each. Lookups go through `sightings`, and `pick` turns the chosen
 * one back into logical units or throws.
 */
#include "support/StageHarness.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/linux/graphics/GlGraphics.h"
#include "platform/linux/graphics/Png.h"
#include "platform/linux/window/Window.h"
#include "support/TestRasterizer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brisfolk {
namespace {

/// Long enough for any frame to fall due.
constexpr double FRAME = 17;
constexpr double DRAG_TIME = 200;
constexpr double REST_TIME = 300;

/// One for the whole program, and never closed: opening is slow, and the driver leaks when it is unloaded.
/// Its size does not matter, since pictures are drawn on a page of their own.
void openOffscreenContext() {
    // The initialiser of a local static runs once, so later harnesses find the context open
    // already.
    [[maybe_unused]] static const Window* volatile const window =
        new Window(WindowSize{1, 1}, Window::Place::OFFSCREEN);
}

} // namespace

StageHarness::StageHarness(const HarnessSetup& setup)
    : chance(installDevice<RandomSource, SeededRandom>(setup.seed)),
      storage(installDevice<Storage, MemoryStorage>(setup.disk)), stage(setup.size.width, setup.size.height) {
    // GL calls need a current context, so this comes before the graphics device is installed.
    openOffscreenContext();
    installDevice<Rasterizer, TestRasterizer>();
    installDevice<Graphics, GlGraphics>();
}

StageHarness::~StageHarness() {
    // Members are destroyed after this body, so the stage ends while the loop and the renderer
    // still exist.
    stage.end();
    destroyRetired();
}

void StageHarness::advance(double milliseconds) {
    const double end = time.elapsed + milliseconds;
    // A frame due at 20.3 runs at 21, the first whole millisecond that is not too early. If the
    // end is 20, it waits for a later call.
    for (auto due = loop.nextFrameDue(); due && std::ceil(*due) <= end; due = loop.nextFrameDue()) {
        // A frame that is overdue, say from 90 when the clock stands at 100, runs at 100, so time
        // never goes back.
        time.elapsed = std::max(time.elapsed, std::ceil(*due));
        loop.runFrame();
    }
    time.elapsed = end;
}

void StageHarness::fastForward(double milliseconds, double step) {
    const double end = time.elapsed + milliseconds;
    while (time.elapsed < end) {
        // The last step is cut to fit: 130,000 ms in steps of 60,000 run frames at 60,000, 120,000
        // and 130,000 after the start.
        time.elapsed = std::min(end, time.elapsed + step);
        loop.runFrame();
    }
}

void StageHarness::leaveFor(double milliseconds) {
    loop.deactivate();
    fastForward(milliseconds);
    loop.activate();
    nextFrame();
}

void StageHarness::nextFrame() {
    // FRAME is shorter than the default step, so this runs exactly one frame.
    fastForward(FRAME);
}

void StageHarness::press(Point at) {
    // Kept because `release` takes no point and lifts the finger where it was last.
    finger = at;
    stage.touchBegan(toPixels(finger));
    nextFrame();
}

void StageHarness::moveFinger(Point to) {
    finger = to;
    stage.touchMoved(toPixels(finger));
    nextFrame();
}

void StageHarness::release() {
    stage.touchEnded(toPixels(finger));
    nextFrame();
}

void StageHarness::tap(Point at) {
    hold(at, 0);
}

void StageHarness::hold(Point at, double milliseconds) {
    press(at);
    advance(milliseconds);
    release();
}

void StageHarness::drag(Point from, Point to) {
    press(from);
    slideFinger(to, DRAG_TIME);
    advance(REST_TIME);
    release();
}

void StageHarness::swipe(Point from, Point to, double milliseconds) {
    press(from);
    slideFinger(to, milliseconds);
    release();
}

void StageHarness::slideFinger(Point to, double milliseconds) {
    // Copied first, because `moveFinger` overwrites `finger` at every step.
    const Point from = finger;
    // Each step takes one frame of 17 ms: a slide of 100 ms makes 5 steps and lasts 85 ms. The
    // minimum of one makes even a slide of 0 ms reach its target.
    const int steps = std::max(1, static_cast<int>(milliseconds / FRAME));
    for (int step = 1; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        moveFinger({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
}

void StageHarness::turnWheel(Point at, double notches) {
    stage.turnWheel(toPixels(at), notches);
    nextFrame();
}

void StageHarness::pressKey(Key key) {
    stage.pressKey(key);
    nextFrame();
}

std::vector<Sighting> StageHarness::findText(std::string_view text) {
    return sightings(stage, [text](const DisplayObject& object) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        return field && field->text() == text;
    });
}

std::vector<Sighting> StageHarness::findImage(std::string_view textureName) {
    return sightings(stage, [textureName](const DisplayObject& object) {
        const auto* image = dynamic_cast<const Image*>(&object);
        return image && image->texture().name == textureName;
    });
}

std::vector<std::string> StageHarness::visibleTexts() {
    std::vector<std::string> texts;
    for (const TextField* field : findAll<TextField>())
        if (!field->text().empty())
            texts.push_back(field->text());
    return texts;
}

Point StageHarness::whereIsText(std::string_view text, std::size_t index) {
    return pick(findText(text), index, "the text \"" + std::string(text) + '"');
}

Point StageHarness::whereIsImage(std::string_view textureName, std::size_t index) {
    return pick(findImage(textureName), index, "the image " + std::string(textureName));
}

Point StageHarness::whereIs(const DisplayObject& object) {
    // Compares addresses, so another object with the same content does not count.
    return pick(sightings(stage, [&](const DisplayObject& other) { return &other == &object; }), 0,
                "the object");
}

Bitmap StageHarness::picture() {
    // The frame loop's callback only counts frames, so the stage has to be drawn here before it
    // can be read.
    renderer.render(stage);
    return device<Graphics>().readPicture();
}

void StageHarness::screenshot(const std::filesystem::path& png) {
    // A bare file name has no parent path. Made absolute, it has the working folder as its parent.
    std::filesystem::create_directories(std::filesystem::absolute(png).parent_path());
    writePng(picture(), png);
}

Point StageHarness::pick(const std::vector<Sighting>& found, std::size_t index, const std::string& what) {
    // On a stage 960 pixels wide the scale is 2, so a spot at (300, 80) is returned as (150, 40).
    if (index < found.size())
        return {found[index].spot.x / scale(), found[index].spot.y / scale()};
    std::string message =
        what + (found.empty() ? " cannot be seen" : " shows only " + std::to_string(found.size()) + " times");
    message += "; the visible texts are:";
    for (const std::string& text : visibleTexts())
        message += "\n  \"" + text + '"';
    throw std::runtime_error(message);
}

} // namespace brisfolk
