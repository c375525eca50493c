/*
 * Builds an icon with a formatted number from a resource type and an amount. lookOf supplies the
 * icon, its height and place, and the text format. The constructor scales the icon first, because
 * the number's place depends on the scaled width.
 */
#include "core/view/ui/components/ResourceSpan.h"

#include "core/data/Textures.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/ExtImage.h"

namespace brisfolk {
namespace {

/// Where the middle of the number stands.
constexpr double TEXT_Y = -2;

struct Look {
    std::string_view icon;
    double iconHeight;
    double iconY;
    std::string_view format;
};

Look lookOf(Resource type) {
    switch (type) {
    case Resource::LEVEL: return {Textures::LEVEL_COUNTER, 34, 0, "BSDC"};
    case Resource::PRESTIGE: return {Textures::ICON_PRESTIGE, 22, -2, "BSDC"};
    case Resource::ENERGY: return {Textures::ICON_ENERGY, 22, 0, "BSDC"};
    case Resource::CREDITS: return {Textures::ICON_DIAMONDS, 22, 0, "BSNC"};
    case Resource::CASH: break;
    }
    return {Textures::ICON_CASH, 22, 0, "BSDC"};
}

} // namespace

ResourceSpan::ResourceSpan(Resource type, double amount, Sprite& container, DisplayObjectGroup* parent)
    : DisplayObjectGroup(container, parent) {
    const Look look = lookOf(type);
    auto& icon = add<ExtImage>(look.icon, false, true);
    // Reaches the wanted height whatever the size of the texture: 22 over an unscaled height of 44
    // gives 0.5.
    icon.setScale(look.iconHeight / icon.height());
    setChildPosition(icon, 0, look.iconY);

    // A level's number stands on its badge, any other beside its icon.
    const bool onIcon = type == Resource::LEVEL;
    label = &add<ExtTextField>(look.format, onIcon ? icon.width() : 0);
    setAmount(amount);
    label->centerPivot(false, true);
    setChildPosition(*label, onIcon ? 1 : icon.width() + 1, TEXT_Y);
}

// Changes the label's width, and with it getWidth, so an owner that lays spans side by side has to
// place them again.
void ResourceSpan::setAmount(double amount) {
    _amount = amount;
    label->setText(NumParser::parse(amount, true));
}

} // namespace brisfolk
