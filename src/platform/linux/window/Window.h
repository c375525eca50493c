#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Box.h"
#include "platform/linux/window/WindowSize.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace brisfolk {

/// The game's window with its OpenGL ES 3 context, which stays current on the thread that made it. The stage
/// keeps the size that the window has in pixels when it opens; in a window that is forced to another size it
/// is shown as large as it fits.
class Window {
public:
    /// OFFSCREEN needs no display.
    enum class Place { DESKTOP, OFFSCREEN };

    /// Without a size, a portrait that fits the screen. Throws `StartupError`.
    explicit Window(std::optional<WindowSize> size, Place place = Place::DESKTOP);

    WindowSize stageSize() const { return _stageSize; }
    /// From the coordinates of a pointer event to the stage's.
    Point toStage(Point inWindow) const;
    /// No input can come.
    bool offscreen() const;

    /// Shows the picture of the `Graphics` device.
    void present();
    void setIcon(Bitmap icon);

private:
    struct Video {
        explicit Video(Place place);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    WindowSize pixelSize() const;
    /// Where the stage lies in the window, in pixels.
    Box viewport() const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    WindowSize _stageSize;
};

/// The largest box of the shape of `content`, in the middle of `frame`.
Box fitInside(WindowSize content, WindowSize frame);

} // namespace brisfolk
