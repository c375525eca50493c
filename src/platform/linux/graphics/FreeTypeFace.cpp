/*
 * Measures and draws single characters of a font held in memory. Advances come in fractions of the
 * font size and do not depend on any drawing; pictures are rendered for one size, slant and
 * fraction of a pixel, then copied out of FreeType's slot. A glyph that fails to load gives an
 * empty picture, while an unreadable font throws when it is opened.
 */
#include "platform/linux/graphics/FreeTypeFace.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <cmath>
#include <stdexcept>

namespace brisfolk {
namespace {

/// FreeType counts in 64ths of a pixel, and its factors in 65536ths.
constexpr int PIXEL = 64;
constexpr FT_Fixed ONE = 0x10000;
// A fifth: a point 10 pixels above the baseline moves 2 to the right.
constexpr FT_Fixed ITALIC_SLANT = ONE / 5;

GlyphPicture pictureOf(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& coverage = slot.bitmap;
    Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // `pitch` is the step from row to row in bytes, and can be more than the width. The
            // coverage goes into all four channels, which makes white multiplied by its alpha.
            const std::uint8_t ink = coverage.buffer[y * coverage.pitch + x];
            bitmap.at(x, y) = {ink, ink, ink, ink};
        }
    }
    // FreeType counts the top upwards from the baseline and the picture counts downwards, so 12
    // becomes -12.
    return {std::move(bitmap), slot.bitmap_left, -slot.bitmap_top};
}

class FreeTypeFace : public Typeface {
public:
    explicit FreeTypeFace(std::string_view file) {
        if (FT_Init_FreeType(&library) != 0 ||
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                               static_cast<FT_Long>(file.size()), 0, &face) != 0) {
            // A constructor that throws gets no destructor call, so the library has to go here.
            FT_Done_FreeType(library);
            throw std::runtime_error("a font cannot be read");
        }
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    ~FreeTypeFace() override { FT_Done_FreeType(library); }

    double advance(char32_t character) const override {
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM,
                       &units);
        // Font units become a fraction of the size: 1024 of 2048 is 0.5, or 10 pixels at size 20.
        return static_cast<double>(units) / face->units_per_EM;
    }

    // Sets the transform and the size each time, so nothing carries over from the last glyph. They
    // are stored in the face, so two calls on one face must not overlap.
    GlyphPicture rasterize(const GlyphRequest& request) const override {
        FT_Matrix slant{ONE, request.italic ? ITALIC_SLANT : 0, 0, ONE};
        // A shift of a quarter of a pixel is 16 here.
        FT_Vector pen{std::lround(request.offset * PIXEL), 0};
        FT_Set_Transform(face, &slant, &pen);
        // Light hinting puts the tops and feet of the letters on pixel edges, and leaves their widths alone.
        if (FT_Set_Char_Size(face, 0, std::lround(request.size * PIXEL), 0, 0) != 0 ||
            FT_Load_Char(face, request.character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            return {};
        // The next glyph overwrites the slot, so its pixels are copied now.
        return pictureOf(*face->glyph);
    }

private:
    /// It owns the face.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

} // namespace

std::unique_ptr<Typeface> openFreeTypeFace(std::string_view file) {
    return std::make_unique<FreeTypeFace>(file);
}

} // namespace brisfolk
