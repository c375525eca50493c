#pragma once

#include "platform/graphics/Graphics.h"

namespace brisfolk {

/// Takes a frame and draws nothing, which leaves our own share of the work.
class IdleGraphics : public Graphics {
public:
    int maxPageSize() const override { return 4096; }
    std::shared_ptr<TexturePage> createPage(int width, int height) override {
        return std::make_shared<Page>(width, height);
    }
    void draw(const Frame&, std::span<const Batch>) override {}
    void present(const Box&, int, int) override {}
    Bitmap readPicture() override { return {}; }

private:
    struct Page : TexturePage {
        using TexturePage::TexturePage;
        void write(int, int, const Bitmap&) override {}
    };
};

} // namespace brisfolk
