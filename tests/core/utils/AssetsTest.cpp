/*
 * Checks that the game's drawings become pictures of the right size and look. The fixture sets the
 * scale and the height, prepares the assets once and waits for them; its tests then take textures
 * by name, draw them on a plain stage and examine the pixels. The other tests load single drawings
 * such as the splash and the camera outlines straight into bitmaps, cut a face out of a frame,
 * weigh the embedded files and read the text format codes.
 */
#include "core/utils/Assets.h"

#include "core/data/TextFormats.h"
#include "core/utils/GameContext.h"
#include "core/utils/NativeSprite.h"
#include "platform/display/Image.h"
#include "support/PictureTest.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace brisfolk {
namespace {

// The names that the game may ask for. Single names are split at spaces, while buildings and
// numbered families are built by rule, so a new level means changing a range below.
std::vector<std::string> requestedNames() {
    std::istringstream listed(
        "button button_pressed dbutton ebutton ebutton_pressed abutton abutton_pressed large_button "
        "large_button_pressed round_button round_button_ad close_button remove_button calendar checkbox "
        "checkbox_checked avatar_button work_button work_button_disabled street_sign avatar_bg menu_bookmark "
        "bottom_menu_gradient work_btn_outline work_btn_outline_fill stock_progressbar level_counter "
        "item_counter prestige_bg icon_cash icon_diamond icon_energy icon_energy_big icon_prestige "
        "icon_stock "
        "icon_lottery help_icon padlock suitcase worker_icon manager_icon lottery_cash camera_icon back_icon "
        "male_icon female_icon wheel_marker price_tag price_tag_blue marker_positive marker_negative map "
        "vignette countdown_bg position_bg bankrupt_bg medal_bg medal_gold medal_silver medal_brown "
        "avatar_shadow ms fs mf1 ff1 mf2 ff2 mf20 ff20 mfm ffm");
    std::vector<std::string> names{std::istream_iterator<std::string>(listed), {}};
    for (const std::string building :
         {"stock", "office", "university", "hall_of_fame", "shop", "employment_agency", "bank"})
        names.insert(names.end(), {building, building + "_blured"});
    // Both ends are included: "gp" from 1 to 6 gives gp1 to gp6.
    const auto addLevels = [&](std::initializer_list<const char*> families, int first, int last) {
        for (const char* family : families)
            for (int level = first; level <= last; ++level)
                names.push_back(family + std::to_string(level));
    };
    addLevels({"gp"}, 1, 6);
    addLevels({"v", "r", "l"}, 1, 8);
    addLevels({"mt", "mm", "mb", "ft", "fm", "fb"}, 0, 8);
    return names;
}

class AssetsTest : public DisplayTest {
protected:
    AssetsTest() {
        // Preparing draws each picture for the current scale and height, so both have to be set
        // before it.
        GameContext::SCALE = scale();
        GameContext::HEIGHT = stage.stageHeight();
        stage.setColor(BACKDROP);
        // Added before preparing starts, so that an early completion is counted too.
        stage.addListener(assets(), Assets::COMPLETE, [this] { ++completions; });
        assets().prepare();
        advance(100);
    }

    // Shows one texture alone on the backdrop and cuts the result to its size on the screen, at
    // most the 480 by 854 of the canvas.
    Bitmap pictureOf(const Texture& texture) {
        stage.removeChildren();
        stage.add<Image>(texture);
        return cropped(picture(), 0, 0, std::min(480, pixelsFor(texture.width, 1)),
                       std::min(854, pixelsFor(texture.height, 1)));
    }

    // A picture counts as blank when each pixel is still the backdrop, so one that is wholly
    // transparent is found as well.
    static bool isBlank(const Bitmap& bitmap) {
        return bitmap.pixels == Bitmap(bitmap.width, bitmap.height, premultiplied(BACKDROP)).pixels;
    }

    /// The greatest step from one pixel to the next.
    static int sharpness(const Bitmap& bitmap) {
        // Neighbours are taken in storage order, so the last pixel of a row is also compared with
        // the first of the next.
        int greatest = 0;
        for (std::size_t i = 1; i < bitmap.pixels.size(); ++i)
            greatest = std::max(greatest, distance(bitmap.pixels[i - 1], bitmap.pixels[i]));
        return greatest;
    }

    static constexpr Color BACKDROP = 0xFF00FF;
    int completions = 0;
};

TEST_F(AssetsTest, HoldsEveryPictureThatTheGameAsksFor) {
    EXPECT_EQ(completions, 1);
    // Once complete, the preparation must stop asking for frames.
    EXPECT_FALSE(loop.nextFrameDue());
    for (const std::string& name : requestedNames()) {
        // Looks before taking, because a missing name makes getTexture() throw and would end the
        // test at the first gap. Of all the names, only mm0 and fm0 may be blank.
        if (assets().hasTexture(name))
            EXPECT_EQ(isBlank(pictureOf(assets().getTexture(name))), name == "mm0" || name == "fm0") << name;
        else
            ADD_FAILURE() << name << " is missing";
    }
    // The camera outlines are loaded as drawings and are not among the textures.
    EXPECT_THROW(assets().getTexture("MaleMask"), std::out_of_range);
}

TEST_F(AssetsTest, EachPictureHasThePixelsForTheSizeAtWhichItIsShown) {
    // Pixels held for each unit of height shown: 1 fits the screen exactly, and more leaves room
    // for enlarging.
    const auto density = [](const Texture& texture) { return texture.region.height / texture.height; };
    const Texture& map = assets().getTexture("map");
    EXPECT_EQ(Point(map.width, map.height), Point(720, 1600));
    // Comes to 1560 pixels for a shown height of 1600.
    EXPECT_EQ(map.region.height, 2 * (854 - 84) + 20);
    EXPECT_TRUE(map.opaque);
    EXPECT_NEAR(density(assets().getTexture("button")), 1, 0.02);
    EXPECT_NEAR(density(assets().getTexture("ft0")), 2.5, 0.05);
    // Two steps down the chain of smaller copies. At half the size each, 2.5 becomes 1.25 and then
    // 0.625.
    EXPECT_NEAR(density(*assets().getTexture("ms").reduced->reduced), 0.625, 0.02);
    // The splash stretches its background over the canvas, so it is drawn as large as that.
    const Texture splash = Assets::loadTexture("splash/QuibroBg");
    EXPECT_EQ(Point(splash.width, splash.height), Point(GameContext::WIDTH, 854));
}

TEST_F(AssetsTest, ALockedBuildingIsBlurredWithinAMargin) {
    const Texture& sharp = assets().getTexture("hall_of_fame");
    const Texture& blurred = assets().getTexture("hall_of_fame_blured");
    // The blurred picture is 24 larger each way, so the blur can spread past the old edge without
    // being cut off.
    EXPECT_EQ(Point(blurred.width, blurred.height), Point(sharp.width + 24, sharp.height + 24));
    EXPECT_GT(sharpness(pictureOf(sharp)), 150);
    EXPECT_LT(sharpness(pictureOf(blurred)), 60);
}

TEST_F(AssetsTest, TheMeasuresOfBothFontsAreOnTheDisk) {
    const Json fonts = storage.disk->read("fontCache", "fonts");
    // Stops here on a wrong count, since the lines below index both fonts.
    ASSERT_EQ(fonts.size(), 2);
    EXPECT_EQ(fonts[0]["face"], "AsapCondensedBold28");
    EXPECT_EQ(fonts[1]["face"], "AsapCondensed28");
    EXPECT_EQ(fonts[1]["chars"].size(), 153);
}

TEST(Drawings, TheArtAndTheSoundsStayLeanEnoughToPrepareAtEveryStart) {
    std::size_t bytes = 0;
    for (const auto& [path, content] : embeddedFiles("art/")) {
        bytes += content.size();
        // Searches the drawing's text for an image element, which would carry pixels inside a
        // vector file.
        EXPECT_EQ(content.find("<image"), std::string_view::npos) << path << " holds a bitmap";
    }
    for (const auto& file : embeddedFiles("sounds/"))
        bytes += file.bytes.size();
    EXPECT_LT(bytes, 10'000'000U);
}

using DrawingsTest = DisplayTest;

TEST_F(DrawingsTest, TheSplashTheWindowIconAndTheFaceOutlinesAreDrawn) {
    // The position is a fraction of the last index, so 1.0 is the last pixel and not one past it:
    // a width of 200 gives column 199.
    const auto alpha = [](const Bitmap& bitmap, double x, double y) {
        return bitmap.at(static_cast<int>(x * (bitmap.width - 1)), static_cast<int>(y * (bitmap.height - 1)))
            .a;
    };
    const auto share = [](const Bitmap& bitmap, auto counted) {
        return static_cast<double>(std::ranges::count_if(bitmap.pixels, counted)) / bitmap.pixels.size();
    };
    const auto opaque = [](Pixel pixel) { return pixel.a == 255; };
    const auto seen = [](Pixel pixel) { return pixel.a > 0; };
    const auto faint = [](Pixel pixel) { return pixel.a > 0 && pixel.a < 255; };

    // Each pixel has to be opaque, or what lies behind the splash would show through.
    EXPECT_EQ(share(Assets::loadBitmap("splash/QuibroBg", 200), opaque), 1);
    for (const char* drawing : {"splash/QuibroLogo", "splash/QuibroLogo_rays", "splash/QuibroLogo_clouds",
                                "splash/QuibroLogo_coin", "splash/QuibroLogo_sparkles", "splash/window_icon"})
        EXPECT_GT(share(Assets::loadBitmap(drawing, 200), seen), 0.002) << drawing;

    // A face outline holds the camera's picture inside it and nothing outside; the soft one fades between.
    const std::pair<const char*, bool> outlines[] = {
        {"camera/MaleMask", false}, {"camera/FemaleMask", false}, {"camera/MaleGradientMask", true}};
    for (const auto& [drawing, soft] : outlines) {
        SCOPED_TRACE(drawing);
        const Bitmap outline = Assets::loadBitmap(drawing, 200);
        // A point near the middle, inside the face, must be fully opaque, and the four corners
        // fully clear.
        EXPECT_EQ(alpha(outline, 0.5, 0.45), 255);
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}})
            EXPECT_EQ(alpha(outline, x, y), 0);
        // The soft outline fades over more than a fifth of its pixels. A hard one has partly clear
        // pixels only along its smoothed edge, under a twentieth.
        if (soft)
            EXPECT_GT(share(outline, faint), 0.2);
        else
            EXPECT_LT(share(outline, faint), 0.05);
    }
}

TEST_F(DrawingsTest, AFaceIsCutOutOfACameraFrame) {
    Bitmap frame(300, 400, premultiplied(RED));
    const Bitmap outline = Assets::loadBitmap("camera/MaleMask", 200);
    // One green pixel in a red frame shows whether the cut is in the right place.
    frame.at(50 + outline.width / 2, 200) = premultiplied(GREEN);
    NativeSprite capture;
    // Lays the outline over the frame at 50, 100 as a mask.
    capture.addChild({&frame}, {&outline, 50, 100});

    // The cut starts at 50, 100, so the green pixel at height 200 lands at 100 in the result.
    const Bitmap face = capture.draw({50, 100, 50 + outline.width, 300});
    EXPECT_EQ(capture.height(), 400);
    EXPECT_THAT(face.at(outline.width / 2, 100), Shows(GREEN));
    // The bottom left corner lies outside the outline, so no red may remain there.
    EXPECT_EQ(face.at(0, 199), Pixel{});
}

TEST(TextFormats, ACodeSpellsWeightSizeColourAndAlignment) {
    // One letter each, in the order of the test's name: BBBR is bold, 28, white and right. Unknown
    // letters fall back, so XXXX gives the default font, 18, light grey and centred.
    const std::pair<std::string_view, TextFormat> cases[] = {
        {"BBBR", {TextFormats::FONT_BOLD, 28, 0xFFFFFF, Align::RIGHT}},
        {"DMDL", {TextFormats::FONT_DEFAULT, 22, 0x444444, Align::LEFT}},
        {"DSRL", {TextFormats::FONT_DEFAULT, 18, 0xD34A4A, Align::LEFT}},
        {"XXXX", {TextFormats::FONT_DEFAULT, 18, 0xBBBBBB, Align::CENTER}},
    };
    for (const auto& [code, format] : cases)
        EXPECT_EQ(TextFormats::getFormat(code), format) << code;
}

} // namespace
} // namespace brisfolk
