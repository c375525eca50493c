/*
 * Works on the default root window of an X display, over one connection that the constructor opens
 * and the unique_ptr closes. Pixels are copied out of a snapshot, and windows are unmapped from
 * the root's list of children.
 */
#include "Onlooker.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <span>
#include <stdexcept>

namespace brisfolk {

Onlooker::Onlooker() : display(XOpenDisplay(nullptr), XCloseDisplay) {
    if (!display || XDisplayWidth(display.get(), 0) != 480 || XDisplayHeight(display.get(), 0) != 854)
        throw std::runtime_error("there is no X screen of 480 x 854: run scripts/bench");
}

std::vector<Color> Onlooker::colorsIn(const Box& area) const {
    XImage* image = XGetImage(display.get(), XDefaultRootWindow(display.get()), area.left, area.top,
                              area.width(), area.height(), AllPlanes, ZPixmap);
    std::vector<Color> colors;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            colors.push_back(XGetPixel(image, x, y) & WHITE);
    XDestroyImage(image);
    return colors;
}

void Onlooker::minimiseWindow() const {
    Window root = 0, parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display.get(), XDefaultRootWindow(display.get()), &root, &parent, &windows, &count);
    for (const Window window : std::span(windows, count))
        XUnmapWindow(display.get(), window);
    XFree(windows);
    // Xlib buffers requests; this sends them and waits until the server has handled them, so the
    // windows are unmapped on return.
    XSync(display.get(), False);
}

} // namespace brisfolk
