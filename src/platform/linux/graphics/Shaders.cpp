/*
 * Builds and selects the GL programs that materials need. `use` reduces a material to a variant,
 * and on its first appearance `build` joins the shared head, the shading and the optional steps
 * into one fragment shader. The map keeps the program with its uniform locations, so later calls
 * just look it up and set its uniforms. The program stays current after `use`, ready for the draw
 * call that follows.
 */
#include "platform/linux/graphics/Shaders.h"

#include <stdexcept>
#include <string>

namespace brisfolk {
namespace {

// `pixelSize` is 2 / screen size, which maps 0 to -1 and the full width to 1: at a width of 800, x
// = 400 gives 400 * 0.0025 - 1 = 0. As y is not turned over, y = 0 falls on GL's first row.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexPlace;
layout(location = 2) in vec4 vertexColor;
uniform vec2 pixelSize;
out vec2 place;
flat out vec4 color;
void main() {
    place = vertexPlace;
    color = vertexColor;
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform sampler2D page;
uniform sampler2D mask;
uniform mat4 colorFactors;
uniform vec4 colorOffsets;
in vec2 place;
flat in vec4 color;
out vec4 pixel;
void main() {
)";

// The colour is premultiplied, so it is divided by its alpha before the matrix and multiplied by
// the new alpha after it. The lower bound of 0.001 keeps a clear pixel from dividing by zero.
constexpr const char* APPLY_COLOR_MATRIX = R"(
    pixel = clamp(vec4(pixel.rgb / max(pixel.a, 0.001), pixel.a) * colorFactors + colorOffsets, 0.0, 1.0);
    pixel.rgb *= pixel.a;)";

// Reads the mask at the pixel's own coordinates, without filtering, so the mask must line up with
// the target pixel for pixel.
constexpr const char* APPLY_MASK = "pixel *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;";

const char* shade(Shading shading) {
    switch (shading) {
    case Shading::FLAT: return "pixel = color;";
    case Shading::DISC:
        // The distance to the rim, in pixels, plus a half gives a soft edge one pixel wide. With a
        // radius of 10 pixels `place` moves 0.1 per pixel: a length of 0.95 gives 0.05 / 0.1 + 0.5
        // = 1, the rim itself 0.5, and 1.05 gives 0.
        return "pixel = color * clamp((1.0 - length(place)) / length(dFdx(place)) + 0.5, 0.0, 1.0);";
    case Shading::PICTURE: return "pixel = texture(page, place);";
    case Shading::TINTED_PICTURE: return "pixel = texture(page, place) * color;";
    }
    return "";
}

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // A compile error is not looked at here; it makes the linking fail, and `link` throws.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This just marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint link(const std::string& fragmentShader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(program, GL_FRAGMENT_SHADER, fragmentShader.c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + log.data());
    }
    return program;
}

} // namespace

Shaders::~Shaders() {
    for (const auto& [variant, program] : programs)
        glDeleteProgram(program.id);
}

Shaders::Program Shaders::build(const Variant& variant) {
    const auto [shading, masked, recolored] = variant;
    const GLuint id = link(std::string(FRAGMENT_HEAD) + shade(shading) +
                           (recolored ? APPLY_COLOR_MATRIX : "") + (masked ? APPLY_MASK : "") + "}");
    glUseProgram(id);
    // Uniforms go to the current program, hence the `glUseProgram` before this. The units stay set
    // in the program. A variant that lacks a uniform gets the location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(id, "page"), PAGE_UNIT);
    glUniform1i(glGetUniformLocation(id, "mask"), MASK_UNIT);
    return {id, glGetUniformLocation(id, "pixelSize"), glGetUniformLocation(id, "colorFactors"),
            glGetUniformLocation(id, "colorOffsets")};
}

void Shaders::use(const Material& material, const Frame& frame) {
    const Variant variant{material.shading, material.mask != 0, material.colorMatrix != 0};
    if (!programs.contains(variant))
        programs.emplace(variant, build(variant));
    const Program& program = programs.at(variant);
    glUseProgram(program.id);
    glUniform2f(program.pixelSize, 2.0F / frame.screen.width(), 2.0F / frame.screen.height());
    if (material.colorMatrix == 0)
        return;

    // Matrices are numbered from 1, since 0 means none: number 1 is at index 0.
    const ColorMatrix& matrix = frame.colorMatrices[material.colorMatrix - 1];
    std::array<float, 16> factors{};
    std::array<float, 4> offsets{};
    for (std::size_t row = 0; row < 4; ++row) {
        // Each row holds four factors and an offset on a scale of 255. Row 1 copies elements 5 to
        // 8 to `factors` 4 to 7, and an element 9 of 51 becomes the offset 0.2. Sent untransposed,
        // the rows become the columns that `pixel * colorFactors` multiplies by.
        std::copy_n(&matrix[row * 5], 4, &factors[row * 4]);
        offsets[row] = matrix[row * 5 + 4] / 255;
    }
    glUniformMatrix4fv(program.colorFactors, 1, GL_FALSE, factors.data());
    glUniform4fv(program.colorOffsets, 1, offsets.data());
}

} // namespace brisfolk
