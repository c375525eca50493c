/*
 * Shows an icon and a text on a badge. setText widens the badge when the text needs more room and
 * then updates the size of the group.
 */
#include "core/view/ui/components/PrestigeCounter.h"

#include "core/data/Textures.h"
#include "core/view/ui/components/ExtImage.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double SCALE = 0.6;

} // namespace

PrestigeCounter::PrestigeCounter(Sprite& container, DisplayObjectGroup* parent)
    : DisplayObjectGroup(container, parent), badge(&add<ExtImage>("prestige_bg")) {
    badge->setScale(SCALE);
    auto& icon = add<ExtImage>(Textures::ICON_PRESTIGE, false, true);
    icon.setScale(SCALE);
    setChildPosition(icon, 4, badge->height() / 2);

    label = &add<ExtTextField>("BSGL");
    label->setText("+3");
    label->centerPivot(false, true);
    setChildPosition(*label, 4 + icon.width(), badge->height() / 2);
}

void PrestigeCounter::setText(const std::string& text) {
    label->setText(text);
    // The local bounds leave out the scale, so the least width does not depend on how far an
    // earlier text stretched the badge, and a shorter text narrows it again. With a picture 100
    // wide the least is 60; a label at 30 that is 45 wide needs 30 + 45 + 5 = 80.
    badge->setWidth(std::max(badge->localBounds().width * SCALE, getLocalX(*label) + label->width() + 5));
    updateSize();
}

} // namespace brisfolk
