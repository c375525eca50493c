#include "core/utils/TextCase.h"

namespace brisfolk {

namespace {

// Each of these letters takes two bytes, so a capital stands at the offset of its small letter.
constexpr std::string_view smallLetters = "áäéíóôöúüýąćčďęěĺľłńňŕřśšťůźżž";
constexpr std::string_view capitals = "ÁÄÉÍÓÔÖÚÜÝĄĆČĎĘĚĹĽŁŃŇŔŘŚŠŤŮŹŻŽ";
constexpr std::size_t accentedSize = 2;

/// Leaves the text as it is when no small letter starts at that byte.
void raiseLetterAt(std::string& text, std::size_t at) {
    if (text[at] >= 'a' && text[at] <= 'z') {
        text[at] = static_cast<char>(text[at] - 'a' + 'A');
        return;
    }
    for (std::size_t letter = 0; letter < smallLetters.size(); letter += accentedSize)
        if (text.compare(at, accentedSize, smallLetters, letter, accentedSize) == 0)
            text.replace(at, accentedSize, capitals, letter, accentedSize);
}

} // namespace

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (std::size_t at = 0; at < result.size(); ++at)
        raiseLetterAt(result, at);
    return result;
}

std::string upperCaseFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty())
        raiseLetterAt(result, 0);
    return result;
}

} // namespace brisfolk
