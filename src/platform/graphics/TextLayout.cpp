#include "platform/graphics/TextLayout.h"

#include <algorithm>

namespace brisfolk {
namespace {

/// From the top of a line, in ems. It puts capitals and digits in the middle of the line.
constexpr double BASELINE = 0.955;

/// Lets a text fit into exactly the width that it was measured to have.
constexpr double TOLERANCE = 1e-6;

using Line = std::u32string_view;

double widthOf(Line line, const TextLayout& layout) {
    double ems = 0;
    for (const char32_t character : line)
        ems += layout.font->advance(character);
    return ems * layout.fontSize;
}

/// How many characters fit before the line feed or the edge; at least one of a line that has any.
std::size_t fittingLength(Line text, const TextLayout& layout, double wrapWidth) {
    double width = 0;
    std::size_t length = 0;
    for (; length < text.size() && text[length] != '\n'; ++length) {
        width += layout.font->advance(text[length]) * layout.fontSize;
        if (width > wrapWidth + TOLERANCE && length > 0 && text[length] != ' ')
            break;
    }
    return length;
}

std::vector<Line> breakIntoLines(Line text, TextLayout& layout, double wrapWidth) {
    std::vector<Line> lines;
    while (!text.empty()) {
        Line line = text.substr(0, fittingLength(text, layout, wrapWidth));
        if (line.size() == text.size() || text[line.size()] == '\n') {
            text.remove_prefix(std::min(line.size() + 1, text.size()));
        } else if (const std::size_t blank = line.rfind(' '); blank != Line::npos) {
            text.remove_prefix(blank + 1);
            line = line.substr(0, line.find_last_not_of(' ', blank) + 1);
        } else {
            text.remove_prefix(line.size());
            layout.splitsWord = true;
        }
        lines.push_back(line);
    }
    return lines;
}

void place(Line line, Point pen, TextLayout& layout) {
    for (const char32_t character : line) {
        if (character != ' ')
            layout.glyphs.push_back({character, pen});
        pen.x += layout.font->advance(character) * layout.fontSize;
    }
}

} // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format, double wrapWidth) {
    TextLayout layout{.font = findFont(format.font), .fontSize = format.size, .italic = format.italic};
    if (!layout.font)
        return layout;
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [&](char32_t each) { return each != '\n' && !layout.font->has(each); });

    const std::vector<Line> lines = breakIntoLines(characters, layout, wrapWidth);
    for (const Line line : lines)
        layout.width = std::max(layout.width, widthOf(line, layout));
    layout.glyphs.reserve(characters.size());
    for (const Line line : lines) {
        const double indent = (layout.width - widthOf(line, layout)) * leadingShare(format.align);
        place(line, {indent, layout.height + BASELINE * format.size}, layout);
        layout.height += LINE_HEIGHT * format.size;
    }
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

} // namespace brisfolk
