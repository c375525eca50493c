#pragma once

#include "platform/graphics/Texture.h"

#include <GLES3/gl3.h>

namespace brisfolk {

/// A GL texture, which can also be drawn on. Once `context` has expired it calls GL no more.
class GlPage : public TexturePage {
public:
    /// Only a page in the order of `Pixel` can be written to.
    GlPage(int width, int height, std::weak_ptr<const void> context, GLenum channelOrder = GL_RGBA);
    GlPage(const GlPage&) = delete;
    GlPage& operator=(const GlPage&) = delete;
    ~GlPage() override;

    void write(int x, int y, const Bitmap& bitmap) override;
    void bindTexture(GLint unit) const;
    void bindFramebuffer(GLenum role);

private:
    std::weak_ptr<const void> context;
    GLuint texture = 0;
    GLuint framebuffer = 0;
};

} // namespace brisfolk
