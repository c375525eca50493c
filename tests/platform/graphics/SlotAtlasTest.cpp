#include "platform/graphics/SlotAtlas.h"
#include "platform/display/Image.h"
#include "support/PictureTest.h"

#include <array>

namespace brisfolk {
namespace {

using SlotAtlasTest = PictureTest;

Bitmap plain(Color color) {
    return {20, 10, premultiplied(color)};
}

TEST_F(SlotAtlasTest, PicturesOfRowsShareAPageAndADrawCallAndKeepTheirEdges) {
    SlotAtlas atlas(20, 10, 4);
    const std::array<Color, 5> colors{RED, GREEN, BLUE, RED, GREEN};
    for (int row = 0; row < 5; ++row) {
        auto& image = stage.add<Image>(atlas.add(plain(colors[row])));
        image.setScale(2);
        image.setY(row * 20);
    }

    // The background, the first page of four, and the second.
    const Bitmap shown = picture();
    EXPECT_EQ(renderer.statistics().drawCalls, 3);
    // Smoothing at the edge of a stretched picture finds its own border, not the neighbouring slot.
    EXPECT_THAT(shown.at(10, 19), Shows(RED));
    EXPECT_THAT(shown.at(10, 20), Shows(GREEN));
    EXPECT_THAT(shown.at(39, 39), Shows(GREEN));
    EXPECT_THAT(shown.at(40, 39), Shows(BLACK));
}

TEST_F(SlotAtlasTest, APictureMadeAgainNeverTakesTheSlotThatIsStillShown) {
    SlotAtlas atlas(20, 10, 4);
    stage.add<Image>(atlas.add(plain(BLUE)));
    auto& image = stage.add<Image>(atlas.add(plain(RED)));
    image.setX(50);
    picture();

    // The red texture is dropped, as a chart drops its own before it is drawn again, but the picture on the
    // screen still shows it.
    image.setTexture({});
    image.setTexture(atlas.add(plain(GREEN)));
    const Rect green = image.texture().region;
    EXPECT_THAT(pixel(55, 5), Shows(GREEN));

    // Now nothing shows the red slot, and the next picture takes it.
    image.setTexture({});
    image.setTexture(atlas.add(plain(BLUE)));
    EXPECT_NE(image.texture().region, green);
    EXPECT_THAT(pixel(55, 5), Shows(BLUE));
    image.setTexture({});
    image.setTexture(atlas.add(plain(RED)));
    EXPECT_EQ(image.texture().region, green);
    EXPECT_THAT(pixel(55, 5), Shows(RED));
    EXPECT_THAT(pixel(5, 5), Shows(BLUE));
}

} // namespace
} // namespace brisfolk
