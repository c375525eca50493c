/*
 * Turns a short code into a finished text format, and registers the two fonts that those formats
 * refer to by name. `getFormat` hands each letter to a small switch whose default is the last
 * choice, so an unknown code still yields a format. The names mean something only once `init` has
 * registered them, so it comes before text is drawn.
 */
#include "core/data/TextFormats.h"

#include "core/data/Style.h"
#include "platform/graphics/Rasterizer.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Embedded.h"

namespace brisfolk {
namespace {

// Both fonts are registered with this set, so a new language must add its letters here, in small
// and in capital form.
constexpr std::string_view CHARACTERS = " !#$%&'()*+,-./0123456789:;<=>?@[]^_`{|}~"
                                        "abcdefghijklmnopqrstuvwxyzáäéíóôöúüýąćčďęěĺľłńňŕřśšťůźżž"
                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÄÉÍÓÔÖÚÜÝĄĆČĎĘĚĹĽŁŃŇŔŘŚŠŤŮŹŻŽ";

void registerEmbeddedFont(std::string_view name, std::string_view path) {
    // Skips the reading and loading of a typeface when the name is already taken, which is what
    // makes a repeated `init` cheap.
    if (!findFont(name))
        registerFont(name, device<Rasterizer>().loadTypeface(embeddedFile(path)), CHARACTERS);
}

// A letter has its meaning by position: `B` is bold in the first place, big in the second and
// white in the third.
int sizeOf(char letter) {
    switch (letter) {
    case 'B': return TextFormats::FONT_SIZE_BIG;
    case 'M': return TextFormats::FONT_SIZE_MEDIUM;
    default: return TextFormats::FONT_SIZE_SMALL;
    }
}

Color colorOf(char letter) {
    switch (letter) {
    case 'B': return Style::COLOR_TEXT_BRIGHT;
    case 'D': return Style::COLOR_TEXT_DARK;
    case 'N': return Style::COLOR_TEXT_NEGATIVE;
    case 'V': return Style::COLOR_TEXT_VIVID;
    case 'R': return 0xD34A4A;
    default: return 0xBBBBBB;
    }
}

Align alignOf(char letter) {
    switch (letter) {
    case 'L': return Align::LEFT;
    case 'R': return Align::RIGHT;
    default: return Align::CENTER;
    }
}

} // namespace

void TextFormats::init() {
    registerEmbeddedFont(FONT_BOLD, "fonts/RobotoCondensed-Bold.ttf");
    registerEmbeddedFont(FONT_DEFAULT, "fonts/RobotoCondensed-Medium.ttf");
}

TextFormat TextFormats::getFormat(std::string_view spec) {
    // Past the end of a short code this gives a blank, which falls to the defaults: "BM" is bold,
    // medium, light grey and centred.
    const auto letter = [spec](std::size_t index) { return index < spec.size() ? spec[index] : ' '; };
    return {.font = letter(0) == 'B' ? FONT_BOLD : FONT_DEFAULT,
            .size = static_cast<double>(sizeOf(letter(1))),
            .color = colorOf(letter(2)),
            .align = alignOf(letter(3))};
}

} // namespace brisfolk
