// What any game must pay on this machine: the game's own window, with one white textured quad in it.

#include "platform/linux/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdint>

namespace {

// Needs no vertex buffer: gl_VertexID 0 to 3 gives (0,0), (1,0), (0,1) and (1,1), the order of a
// triangle strip, and 2 * place - 1 stretches these over the whole window.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
out vec2 place;
void main() {
    place = vec2(gl_VertexID % 2, gl_VertexID / 2);
    gl_Position = vec4(2.0 * place - 1.0, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 place;
out vec4 pixel;
void main() { pixel = texture(page, place); })";

void useShaders() {
    const GLuint program = glCreateProgram();
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, kind == GL_VERTEX_SHADER ? &VERTEX_SHADER : &FRAGMENT_SHADER, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

// Fills the texture bound to the active unit. The sampler's uniform is never set and stays at 0,
// so it reads from unit 0.
void useWhiteTexture() {
    constexpr std::uint32_t WHITE = 0xFFFFFFFF;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &WHITE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void draw() {
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}

} // namespace

int main() {
    // Comes first and lasts to the end of main, since the GL calls below need its context.
    const brisfolk::Window window(brisfolk::WindowSize{480, 854});
    useShaders();
    useWhiteTexture();
    draw();
    // Sleeps between events and draws again only when the window is exposed. It ends on SDL_QUIT,
    // or when SDL_WaitEvent fails and answers 0.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;)
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            draw();
}
