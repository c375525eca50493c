#pragma once

#include "platform/graphics/Graphics.h"
#include "platform/linux/graphics/GlPage.h"
#include "platform/linux/graphics/Shaders.h"

namespace brisfolk {

/// Draws with OpenGL ES 3, on the context that is current from its making to its end. The picture is a page
/// of its own, top row first, since a window's buffer does not keep what it has shown.
class GlGraphics : public Graphics {
public:
    GlGraphics();
    ~GlGraphics() override;

    int maxPageSize() const override;
    std::shared_ptr<TexturePage> createPage(int width, int height) override;
    void draw(const Frame& frame, std::span<const Batch> batches) override;
    void present(const Box& viewport, int windowWidth, int windowHeight) override;
    Bitmap readPicture() override;

private:
    GlPage& layer(std::size_t index);
    void upload(std::span<const Batch> batches);
    void use(const Material& material, const Frame& frame);

    std::shared_ptr<const void> life = std::make_shared<char>();
    Shaders shaders;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    std::vector<Vertex> vertices;
    Box screen;
    /// The picture, then the masks.
    std::vector<std::unique_ptr<GlPage>> layers;
};

} // namespace brisfolk
