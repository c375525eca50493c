/*
 * Registers the Cairo rasterizer and the OpenGL drawing as the devices behind the `Rasterizer` and
 * `Graphics` interfaces.
 */
#include "platform/linux/graphics/GraphicsDevices.h"

#include "platform/linux/graphics/CairoRasterizer.h"
#include "platform/linux/graphics/GlGraphics.h"
#include "platform/runtime/Device.h"

namespace brisfolk {

void installGraphicsDevices() {
    installDevice<Rasterizer, CairoRasterizer>();
    installDevice<Graphics, GlGraphics>();
}

} // namespace brisfolk
