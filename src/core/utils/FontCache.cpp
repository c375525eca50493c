/*
 * Stores the measurements of the bold and the default typeface at the big font size in screen
 * pixels. The fonts must be registered and `GameContext::SCALE` settled before the call.
 */
#include "core/utils/FontCache.h"

#include "core/data/TextFormats.h"
#include "core/utils/GameContext.h"
#include "platform/graphics/TextLayout.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/Device.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

constexpr char32_t LAST_LATIN_LETTER = U'ž';

Json descriptorOf(std::string_view typeface, int size) {
    // The result is dereferenced at once, so the typeface must exist.
    const Font& font = *findFont(typeface);
    Json chars = Json::array();
    // Runs from code point 32 to 382 and leaves out characters that the font lacks.
    for (char32_t character = ' '; character <= LAST_LATIN_LETTER; ++character)
        if (font.has(character))
            chars.push_back({{"id", character}, {"xadvance", font.advance(character) * size}});
    return {{"face", std::string(typeface) + std::to_string(size)},
            {"size", size},
            {"lineHeight", LINE_HEIGHT * size},
            {"chars", std::move(chars)}};
}

} // namespace

void writeFontCache() {
    const int size = toInt32(TextFormats::FONT_SIZE_BIG * GameContext::SCALE);
    device<Storage>().edit("fontCache", "fonts") = Json::array(
        {descriptorOf(TextFormats::FONT_BOLD, size), descriptorOf(TextFormats::FONT_DEFAULT, size)});
    device<Storage>().flush();
}

} // namespace brisfolk
