/*
 * Draws batches of triangles into off-screen layers as large as the screen, and copies layer 0 to
 * the window. A frame's vertices go into one buffer in a single upload; then each batch selects
 * its target, mask, page, blending and shader and draws its own range. Presenting and reading back
 * use layer 0 as the last `draw` left it. All of it needs the GL context to be current.
 */
#include "platform/linux/graphics/GlGraphics.h"

#include <GLES2/gl2ext.h>

#include <cstddef>
#include <cstring>

namespace brisfolk {
namespace {

// The offset counts within the buffer bound at the time, so the vertex buffer has to be bound
// first. Bytes are scaled to between 0 and 1, floats are taken as they are.
void describeAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(
        attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
        reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr): GL's way
}

/// Windows keep blue first. From a picture that does too, presenting is a plain copy, at a quarter of the
/// cost.
GLenum windowChannelOrder() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
}

void setBlending(Blending blending) {
    switch (blending) {
    // Returns at once, past the line that turns blending on.
    case Blending::REPLACE: return glDisable(GL_BLEND);
    // Colours are already multiplied by alpha: half-transparent red, 0.5 0 0 0.5, over white gives
    // 1 0.5 0.5.
    case Blending::NORMAL: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // Adds the product to what the alpha lets through, so a transparent source changes nothing.
    case Blending::MULTIPLY: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
    // Uses the source's alpha alone: 1 clears the target, 0 leaves it.
    case Blending::ERASE: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
    }
    glEnable(GL_BLEND);
}

} // namespace

GlGraphics::GlGraphics() {
    glDisable(GL_DITHER);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    // Both are bound before the attributes are described, because the vertex array records the
    // layout and the buffer with it.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    describeAttribute(Shaders::POSITION, 2, GL_FLOAT, offsetof(Vertex, corner.x));
    describeAttribute(Shaders::PLACE, 2, GL_FLOAT, offsetof(Vertex, corner.u));
    describeAttribute(Shaders::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

GlGraphics::~GlGraphics() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

int GlGraphics::maxPageSize() const {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

std::shared_ptr<TexturePage> GlGraphics::createPage(int width, int height) {
    return std::make_shared<GlPage>(width, height, life);
}

GlPage& GlGraphics::layer(std::size_t index) {
    // Fills in the layers below the index as well. They take the size of `screen`, so `draw` must
    // have set that first. The pages are held by pointer, so a reference outlives the growth of
    // the vector, but not a change of screen.
    while (layers.size() <= index)
        layers.push_back(
            std::make_unique<GlPage>(screen.width(), screen.height(), life, windowChannelOrder()));
    return *layers[index];
}

void GlGraphics::upload(std::span<const Batch> batches) {
    // Keeps its memory, so frames of a like size allocate nothing.
    vertices.clear();
    for (const Batch& batch : batches)
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
}

void GlGraphics::use(const Material& material, const Frame& frame) {
    layer(material.target).bindFramebuffer(GL_DRAW_FRAMEBUFFER);
    // Zero means no mask; layer 0 is the finished picture and cannot serve as one.
    if (material.mask != 0)
        layer(material.mask).bindTexture(Shaders::MASK_UNIT);
    if (material.page)
        static_cast<const GlPage*>(material.page)->bindTexture(Shaders::PAGE_UNIT);
    setBlending(material.blending);
    shaders.use(material, frame);
}

void GlGraphics::draw(const Frame& frame, std::span<const Batch> batches) {
    // The old layers have the old size; they are made again when next used.
    if (screen != frame.screen)
        layers.clear();
    screen = frame.screen;
    glViewport(0, 0, screen.width(), screen.height());
    upload(batches);

    // The batches lie in the buffer in the same order: with 6 and then 3 vertices, the second
    // starts at 6.
    GLint first = 0;
    for (const Batch& batch : batches) {
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        use(batch.material, frame);
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
    glFlush();
}

void GlGraphics::present(const Box& viewport, int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Black is needed only where the picture leaves part of the window free, or when nothing has
    // been drawn yet.
    if (screen.empty() || viewport != Box{0, 0, windowWidth, windowHeight}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (screen.empty())
        return;
    const bool sameSize = viewport.width() == screen.width() && viewport.height() == screen.height();
    layer(0).bindFramebuffer(GL_READ_FRAMEBUFFER);
    // The viewport counts from the top and GL's window from the bottom: in a window 600 high, a
    // top of 50 and a bottom of 550 become 550 and 50. That turns the picture over, since the
    // layer's row 0 is its top.
    glBlitFramebuffer(0, 0, screen.width(), screen.height(), viewport.left, windowHeight - viewport.top,
                      viewport.right, windowHeight - viewport.bottom, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

Bitmap GlGraphics::readPicture() {
    Bitmap picture(screen.width(), screen.height());
    // Without a screen, asking for layer 0 would make a page of no size.
    if (screen.empty())
        return picture;
    layer(0).bindFramebuffer(GL_READ_FRAMEBUFFER);
    // Row 0 is the top already, so nothing is flipped, and GL_RGBA gives red first even from a
    // layer that stores blue first.
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

} // namespace brisfolk
