/*
 * Builds a tag around an amount. The label gets its text first because its width decides the width
 * of the tag; the gem and the label are then placed from the left. A later amount replaces only
 * the text.
 */
#include "core/view/ui/components/CreditsSpan.h"

#include "core/data/Textures.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/PriceTag.h"

namespace brisfolk {

CreditsSpan::CreditsSpan(double amount, bool reward, Sprite& container, DisplayObjectGroup* parent)
    : DisplayObjectGroup(container, parent), _amount(amount), label(&add<ExtTextField>("BSBL")) {
    label->setText((reward ? "+" : "") + NumParser::parse(amount, true));
    // A label 40 wide gets a tag of 32 + 40 + 26 = 98. The tag must exist before getHeight() is
    // called below, which reads it.
    tag = &add<PriceTag>(reward ? "price_tag_blue" : "price_tag", 32 + label->width() + 26);

    const double middle = getHeight() / 2;
    auto& gem = tag->add<ExtImage>(Textures::ICON_DIAMONDS, false, true);
    // Brings the gem to a height of 16, whatever the size of its picture.
    gem.setScale(16 / gem.height());
    gem.setPosition(PriceTag::POINT_WIDTH + 6, middle);
    setChildPosition(*label, gem.bounds().right() + 4, (getHeight() - label->height()) / 2);
}

void CreditsSpan::setAmount(double amount) {
    _amount = amount;
    label->setText(NumParser::parse(amount, true));
}

} // namespace brisfolk
