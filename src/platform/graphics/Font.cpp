/*
 * Holds a process-wide table of fonts by name and decodes the UTF-8 lists of characters that they
 * are registered with.
 */
#include "platform/graphics/Font.h"

#include "platform/runtime/Process.h"

#include <bit>
#include <map>

namespace brisfolk {
namespace {

using Fonts = std::map<std::string, Font, std::less<>>;

} // namespace

Font::Font(std::unique_ptr<Typeface> typeface, std::u32string_view characters)
    : _typeface(std::move(typeface)) {
    // Advances are asked for once, here, so has() and advance() answer from the map alone; a
    // repeated character just overwrites its own entry.
    for (const char32_t character : characters)
        advances[character] = _typeface->advance(character);
}

void registerFont(std::string_view name, std::unique_ptr<Typeface> typeface, std::string_view characters) {
    processWide<Fonts>().try_emplace(std::string(name), std::move(typeface), decodeUtf8(characters));
}

const Font* findFont(std::string_view name) {
    const Fonts& fonts = processWide<Fonts>();
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : &found->second;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    char32_t character = 0;
    int missing = 0;
    for (const unsigned char byte : text) {
        const int ones = std::countl_one(byte);
        if (ones != 1) {
            // The leading ones give the length and the mask drops them: 0xC3 has two, leaving 3
            // with one byte missing, and 0xA9 then makes 3 << 6 | 0x29, or 0xE9. A lead byte that
            // comes too early discards the unfinished character.
            character = byte & (0x7F >> ones);
            missing = ones == 0 ? 0 : ones - 1;
        } else if (missing > 0) {
            character = character << 6 | (byte & 0x3F);
            --missing;
        } else {
            continue;
        }
        if (missing == 0)
            characters += character;
    }
    return characters;
}

} // namespace brisfolk
