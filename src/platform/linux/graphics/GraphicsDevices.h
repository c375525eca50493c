#pragma once

namespace brisfolk {

/// Installs `Graphics` and `Rasterizer`. An OpenGL ES 3 context must be current until `resetProcess`.
void installGraphicsDevices();

} // namespace brisfolk
