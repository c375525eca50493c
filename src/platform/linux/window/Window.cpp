/*
 * Opens the window in a fixed order: SDL's video, the window, then its context, which the members'
 * destructors undo in reverse. The stage size is settled once, from the pixels the window really
 * got. After that `viewport` fits the stage into the current pixels each time it is asked. Both
 * `present` and `toStage` rely on it, so a pointer event lands on what is drawn beneath it.
 */
#include "platform/linux/window/Window.h"

#include "platform/graphics/Graphics.h"
#include "platform/linux/StartupError.h"
#include "platform/runtime/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace brisfolk {
namespace {

constexpr WindowSize PHONE{480, 854};
/// Leaves room for the title bar.
constexpr double SHARE_OF_SCREEN = 0.9;

// SDL keeps only its latest error, so call this before any further SDL call.
[[noreturn]] void fail(const std::string& what) {
    throw StartupError(what + " (" + SDL_GetError() + ")");
}

// Needs the video subsystem running; otherwise the driver's name is null, which a string_view
// cannot take.
bool driverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

WindowSize sizeForScreen() {
    SDL_Rect screen{};
    if (driverShowsNothing() || SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return PHONE;
    // A usable area of 1920 by 1040 leaves a height of 936, which gives a window of 526 by 936.
    const Box fitted = fitInside(PHONE, {screen.w, static_cast<int>(screen.h * SHARE_OF_SCREEN)});
    return {fitted.width(), fitted.height()};
}

SDL_Window* openWindow(WindowSize size) {
    // SDL reads these attributes when it creates the window, so they have to be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("The Brisfolk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("cannot open a window with OpenGL ES 3");
    return window;
}

} // namespace

Window::Video::Video(Place place) {
    // The override priority beats a driver named in the environment.
    if (place == Place::OFFSCREEN)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_APP_NAME, "The Brisfolk");
    // SDL would otherwise take SIGINT and SIGTERM for itself, which `QuitSignals` handles.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display");

    // Finding no display, SDL falls back on a driver that shows nothing, and does not say so.
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that was asked for by hint or environment is accepted, even if it shows nothing.
    if (driverShowsNothing() && !(wanted && *wanted)) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(std::optional<WindowSize> size, Place place)
    : video(place), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    const WindowSize wanted = size ? *size : sizeForScreen();
    window.reset(openWindow(wanted));
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        fail("the graphics driver offers no OpenGL ES 3 context");
    SDL_GL_SetSwapInterval(1);

    // On a dense screen a window of 480 by 854 may have 960 by 1708 pixels, and the stage then
    // takes those. If the window came out in another shape, the stage still keeps the wanted one.
    const Box fitted = fitInside(wanted, pixelSize());
    _stageSize = {fitted.width(), fitted.height()};
}

Box Window::viewport() const {
    return fitInside(_stageSize, pixelSize());
}

// Events come in window units, which `density` turns into pixels; then the margin is taken off and
// the scale undone. With a stage of 480 by 854 in a window of 1000 by 854 at density 1, the margin
// is 260, so x = 300 becomes 40. A point in the margin falls outside the stage: x = 100 becomes
// -160.
Point Window::toStage(Point inWindow) const {
    int width = 1;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    const double density = static_cast<double>(pixelSize().width) / width;
    const Rect shown = viewport().rect();
    return {(inWindow.x * density - shown.x) * _stageSize.width / shown.width,
            (inWindow.y * density - shown.y) * _stageSize.height / shown.height};
}

bool Window::offscreen() const {
    return driverShowsNothing();
}

void Window::present() {
    const WindowSize size = pixelSize();
    device<Graphics>().present(viewport(), size.width, size.height);
    SDL_GL_SwapWindow(window.get());
}

void Window::setIcon(Bitmap icon) {
    // The surface only borrows the pixels of `icon`. SDL makes its own copy for the window, so
    // both may go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * static_cast<int>(sizeof(Pixel)),
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

WindowSize Window::pixelSize() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

// The smaller ratio decides, so neither side sticks out. 480 by 854 in 1920 by 1080 becomes 607 by
// 1080 with its left edge at 656; the odd pixel of margin goes to the right. No side of `content`
// may be 0.
Box fitInside(WindowSize content, WindowSize frame) {
    const double scale = std::min(static_cast<double>(frame.width) / content.width,
                                  static_cast<double>(frame.height) / content.height);
    const auto width = static_cast<int>(std::lround(content.width * scale));
    const auto height = static_cast<int>(std::lround(content.height * scale));
    const int left = (frame.width - width) / 2;
    const int top = (frame.height - height) / 2;
    return {left, top, left + width, top + height};
}

} // namespace brisfolk
