/*
 * Holds a GL texture that is filled from bitmaps, sampled and drawn on, and frees it only while
 * its context still lives.
 */
#include "platform/linux/graphics/GlPage.h"

namespace brisfolk {

GlPage::GlPage(int width, int height, std::weak_ptr<const void> context, GLenum channelOrder)
    : TexturePage(width, height), context(std::move(context)) {
    glGenTextures(1, &texture);
    bindTexture(0);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channelOrder), width, height, 0, channelOrder,
                 GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps, and with level 0 alone the texture would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlPage::~GlPage() {
    if (context.expired())
        return;
    // GL ignores the name 0, so a page without a framebuffer needs no test.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

void GlPage::write(int x, int y, const Bitmap& bitmap) {
    bindTexture(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlPage::bindTexture(GLint unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlPage::bindFramebuffer(GLenum role) {
    if (framebuffer != 0)
        return glBindFramebuffer(role, framebuffer);
    // Made on the first call, so a page that is just sampled costs no framebuffer. The texture
    // stays attached, and later calls merely bind.
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(role, framebuffer);
    glFramebufferTexture2D(role, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace brisfolk
