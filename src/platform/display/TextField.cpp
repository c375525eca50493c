/*
 * The layout is derived from text, format and box, and cached. `reflow` drops the cache when a
 * value changes, and `layout` builds it again when a measure or the painter next asks. Bounds and
 * painting read that same layout, so they agree.
 */
#include "platform/display/TextField.h"

#include <cmath>

namespace brisfolk {
namespace {

constexpr double SHRINK_STEP = 0.5;
constexpr double SMALLEST_FONT = 6;

} // namespace

void TextField::setText(std::string_view text) {
    if (_text == text)
        return;
    reflow(_text, std::string(text));
    onTextChanged();
}

void TextField::setWidth(double width) {
    // The box is stored unscaled: a width of 100 at a scale of -2 keeps 50. At a scale of zero no
    // box could give the width, so the call changes nothing.
    if (scaleX() != 0)
        reflow(box.x, width / std::abs(scaleX()));
}

void TextField::setHeight(double height) {
    if (scaleY() != 0)
        reflow(box.y, height / std::abs(scaleY()));
}

Rect TextField::localBounds() const {
    return {0, 0, growsSideways() ? layout().width : box.x, growsDownwards() ? layout().height : box.y};
}

Rect TextField::textBounds() const {
    const Rect field = localBounds();
    const TextLayout& text = layout();
    return {(field.width - text.width) * leadingShare(_format.align),
            (field.height - text.height) * leadingShare(_format.verticalAlign), text.width, text.height};
}

bool TextField::fits(const TextLayout& candidate) const {
    return !candidate.splitsWord && (growsDownwards() || candidate.height <= box.y);
}

const TextLayout& TextField::layout() const {
    if (_layout)
        return *_layout;
    TextFormat trial = _format;
    // The size drops after each try, so a font of 7 is laid out at 7, 6.5 and 6; the last try
    // stays even if it does not fit.
    do {
        _layout = layOutText(_text, trial, growsSideways() ? HUGE_VAL : box.x);
        trial.size -= SHRINK_STEP;
    } while (shrinkToFit && !fits(*_layout) && trial.size >= SMALLEST_FONT);
    return *_layout;
}

void TextField::paint(Painter& painter, const PaintState& state) const {
    if (layout().glyphs.empty())
        return;
    const Rect text = textBounds();
    painter.drawText(state, {text.x, text.y}, layout(), _format.color);
}

} // namespace brisfolk
