#pragma once

#include "platform/graphics/Frame.h"

#include <GLES3/gl3.h>

#include <map>
#include <tuple>

namespace brisfolk {

/// The shader programs of the current GL context. Each does only what its materials need, because without a
/// graphics card every instruction is paid for at every pixel; it is compiled when it is first used.
class Shaders {
public:
    /// The vertex attributes and the texture units.
    enum Attribute : GLuint { POSITION, PLACE, COLOR };
    enum Unit : GLint { PAGE_UNIT, MASK_UNIT };

    Shaders() = default;
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    /// Throws when the driver refuses the program.
    void use(const Material& material, const Frame& frame);

private:
    struct Program {
        GLuint id;
        GLint pixelSize, colorFactors, colorOffsets;
    };

    /// The shading, and whether there are a mask and a colour matrix.
    using Variant = std::tuple<Shading, bool, bool>;

    static Program build(const Variant& variant);

    std::map<Variant, Program> programs;
};

} // namespace brisfolk
