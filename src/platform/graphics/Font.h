#pragma once

#include "platform/graphics/Bitmap.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brisfolk {

/// How one character is to be turned into pixels.
struct GlyphRequest {
    char32_t character = 0;
    /// Pixels to the em.
    double size = 0;
    /// How far, in pixels, the pen stands to the right of a pixel's edge.
    double offset = 0;
    bool italic = false;
};

/// A character in white, and where its top left corner lies from the pen on the baseline.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// The outlines of a font file.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// In ems, so that no measure of a text depends on the screen.
    virtual double advance(char32_t character) const = 0;
    virtual GlyphPicture rasterize(const GlyphRequest& request) const = 0;
};

/// A typeface and the characters of it that texts may show.
class Font {
public:
    Font(std::unique_ptr<Typeface> typeface, std::u32string_view characters);

    bool has(char32_t character) const { return advances.contains(character); }
    /// In ems, for a character that the font has.
    double advance(char32_t character) const { return advances.at(character); }
    const Typeface& typeface() const { return *_typeface; }

private:
    std::unique_ptr<Typeface> _typeface;
    std::unordered_map<char32_t, double> advances;
};

/// A name keeps its first font.
void registerFont(std::string_view name, std::unique_ptr<Typeface> typeface, std::string_view characters);

/// Null when nothing has been registered under the name.
const Font* findFont(std::string_view name);

/// The characters of a UTF-8 text, without any that are broken.
std::u32string decodeUtf8(std::string_view text);

} // namespace brisfolk
