/*
 * Lays out one row of the gem shop around a main line that carries the picture, gems, price and
 * button. A pack with a bonus gets a taller row, whose main line moves up to make room for a
 * second one with the extra gems and the money they save. The shop stacks the rows by their pitch.
 */
#include "core/view/popups/PricePoint.h"

#include "core/data/Texts.h"
#include "core/data/Textures.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/CashSpan.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Arithmetic.h"

namespace brisfolk {
namespace {

constexpr double PICTURE_X = 58;
constexpr double TEXT_X = 108;
constexpr double TAG_X = 206;
constexpr double BUTTON_X = 318;
constexpr double SEPARATOR_WIDTH = 260;

/// Packs of a thousand and more come in whole thousands.
std::string formatGems(int gems) {
    // 200 stays "200", while 5000 becomes "5`000".
    return gems >= 1000 ? std::to_string(gems / 1000) + "`000" : std::to_string(gems);
}

} // namespace

PricePoint::PricePoint(const GemPack& pack, bool isLast, Sprite& container, DisplayObjectGroup* parent)
    : DisplayObjectGroup(container, parent), _pitch(pack.extraAmount > 0 ? 100 : 92),
      _buyBtn(&add<ExtButton>(Textures::BUTTON_REGULAR)) {
    const bool hasBonus = pack.extraAmount > 0;
    const double middle = _pitch / 2;
    // With a bonus the pitch is 100, the main line is at 37 and the bonus line at 72; without one
    // the pitch is 92 and the line is at 46.
    const double line = hasBonus ? middle - 13 : middle;

    auto& picture = add<ExtImage>(pack.picture, true, true);
    picture.setScale(0.9);
    picture.setPosition(PICTURE_X, middle);
    addLabel("BBDL", formatGems(pack.amount), {TEXT_X, line}, TAG_X - TEXT_X - 6);

    auto& price = addGroup<CashSpan>(pack.price, false, pack.currency);
    price.setPosition(TAG_X, line - price.getHeight() / 2);
    _buyBtn->setText(Texts::BUTTON_BUY);
    _buyBtn->setPosition(BUTTON_X, line - _buyBtn->height() / 2 + 1);

    if (hasBonus)
        addBonus(pack, line + 35);
    if (!isLast)
        add<Quad>(SEPARATOR_WIDTH, 1, 0xCCCCCC).setPosition(90, _pitch);
    updateSize();
}

ExtTextField& PricePoint::addLabel(std::string_view format, const std::string& text, Point left,
                                   double maxWidth) {
    auto& label = add<ExtTextField>(format);
    label.setText(text);
    label.fitWidth(maxWidth);
    // The height is read only after the text and the fitting, since it centres the label on
    // `left.y`.
    label.setPosition(left.x, left.y - label.height() / 2);
    return label;
}

void PricePoint::addBonus(const GemPack& pack, double y) {
    addLabel("BMDL", "+" + formatGems(pack.extraAmount) + " " + Texts::POPUP_PURCHASE_GEMS_FREE,
             {TEXT_X, y - 3}, BUTTON_X - TEXT_X - 10);

    // The bonus is valued at the rate of the paid gems: 5000 extra on 10000 at 99.99 is 49.995,
    // told as 50. Without the cast the integer division would give 0.
    const double saving = roundHalfUp(static_cast<double>(pack.extraAmount) / pack.amount * pack.price);
    auto& label = addLabel(
        "DSRL", Texts::POPUP_PURCHASE_GEMS_SAVE + " " + NumParser::plain(saving) + " " + pack.currency,
        {0, y}, 100);
    // The x of 0 above is provisional, because centring under the button needs the finished
    // label's width.
    label.setX(BUTTON_X + (_buyBtn->width() - label.width()) / 2);
}

} // namespace brisfolk
