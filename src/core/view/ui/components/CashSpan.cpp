/*
 * Writes an amount on a price tag whose width is fixed at construction by the currency, and fits
 * and centres the text again whenever the amount changes.
 */
#include "core/view/ui/components/CashSpan.h"

#include "core/utils/NumParser.h"
#include "core/view/ui/components/PriceTag.h"

namespace brisfolk {

CashSpan::CashSpan(double amount, bool pers, std::string currencyName, Sprite& container,
                   DisplayObjectGroup* parent)
    : DisplayObjectGroup(container, parent), pers(pers), currency(std::move(currencyName)) {
    const int textWidth = currency == "$" ? 60 : 80;
    // Dollars give a tag of 82 and other currencies one of 102. The tag must exist before
    // setAmount, which measures it.
    tag = &add<PriceTag>("price_tag", textWidth + 22);
    label = &add<ExtTextField>("BSBC");
    setAmount(amount);
    updateSize();
}

void CashSpan::setAmount(double amount) {
    _amount = amount;
    if (currency != "$")
        label->setText(NumParser::plain(amount) + " " + currency);
    else
        label->setText("$" + NumParser::parse(amount, !pers) + (pers ? "/s" : ""));

    // The text is centred on what the tag's point leaves free.
    const Rect room{PriceTag::POINT_WIDTH, 0, getWidth() - PriceTag::POINT_WIDTH - 4, getHeight()};
    label->fitWidth(room.width);
    // Centring comes after the text and its width limit, since both can change the label's size.
    label->centerPivot();
    label->setPosition(origin() + room.center());
}

} // namespace brisfolk
