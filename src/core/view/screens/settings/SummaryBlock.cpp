/*
 * Lays out a SummaryTable as lines of two fields: a label, and a value that ends at a common right
 * edge. The title line comes first; y then grows by each item label's height, rounded up, so the
 * background is sized after the last item. A leading minus decides which of two formats a value
 * gets.
 */
#include "core/view/screens/settings/SummaryBlock.h"

#include "core/data/Style.h"
#include "core/utils/GameContext.h"

#include <cmath>

namespace brisfolk {
namespace {

constexpr int INDENT = 5;
constexpr int RIGHT_EDGE = GameContext::WIDTH - 20;
constexpr int GAP = 10;

} // namespace

SummaryBlock::SummaryBlock(const SummaryTable& table, Sprite& container) : Block(container) {
    preprepareView({.title = table.title});
    addValue(table.sum, table.sum.starts_with('-') ? "BMNR" : "BMDR", *titleTF);

    double y = getLocalY(*titleTF) + titleTF->height();
    for (const auto& [text, value] : table.items) {
        auto& label = add<ExtTextField>("DSDL");
        label.setText(text);
        setChildPosition(label, getLocalX(*titleTF) + INDENT, y);
        addValue(value, value.starts_with('-') ? "DSNR" : "DSDR", label);
        y += std::ceil(label.height());
    }
    bg->setHeight(std::trunc(y) + Style::CONTENT_MARGIN_TOP);
    updateSize();
}

void SummaryBlock::addValue(const std::string& value, std::string_view format, const ExtTextField& label) {
    auto& field = add<ExtTextField>(format);
    field.setText(value);
    field.fitWidth(RIGHT_EDGE - getLocalX(label) - label.width() - GAP);
    // The pivot moves to the field's right side, so placing it at RIGHT_EDGE aligns its end. It
    // needs the final width, so setText and fitWidth come first.
    field.setPivot(field.width(), 0);
    setChildPosition(field, RIGHT_EDGE, getLocalY(label) + (label.height() - field.height()) / 2);
}

} // namespace brisfolk
