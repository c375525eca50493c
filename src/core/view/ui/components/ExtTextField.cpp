/*
 * Makes a text field that chooses its direction of growth from the size it is given and can shrink
 * its font to a width. fitWidth stores the limit, and onTextChanged fits the text to it.
 */
#include "core/view/ui/components/ExtTextField.h"

#include "core/data/TextFormats.h"
#include "platform/runtime/Arithmetic.h"

namespace brisfolk {
namespace {

constexpr double SMALLEST_SIZE = 11;

// A width decides alone: 200 by 50 grows downwards, and only 0 by 50 grows sideways.
AutoSize sizingFor(double width, double height) {
    if (width > 0)
        return AutoSize::VERTICAL;
    return height > 0 ? AutoSize::HORIZONTAL : AutoSize::BOTH;
}

} // namespace

ExtTextField::ExtTextField(std::string_view code, double width, double height)
    : TextField(TextFormats::getFormat(code), width, height, sizingFor(width, height)),
      fullSize(format().size) {
    setTouchable(false);
}

int ExtTextField::bottomY() const {
    return toInt32(y() + height());
}

void ExtTextField::fitWidth(double width) {
    if (std::exchange(maxWidth, width) != width)
        onTextChanged();
}

void ExtTextField::onTextChanged() {
    if (!maxWidth)
        return;
    TextFormat fitted = format();
    // Starting from the full size gives a shorter text its larger font back. From 14 it tries 14,
    // 13, 12 and 11, and stays at 11 even if the text is still too wide.
    for (fitted.size = fullSize; fitted.size >= SMALLEST_SIZE; --fitted.size) {
        setFormat(fitted);
        if (localBounds().width <= *maxWidth)
            return;
    }
}

} // namespace brisfolk
