#include "core/view/screens/HeaderGroup.h"

#include "core/data/Style.h"
#include "core/data/Textures.h"
#include "core/utils/GameContext.h"

namespace brisfolk {
namespace {

/// The page's top margin lies above the header, so its contents sit a little high to look centred.
constexpr double MIDDLE = (HeaderGroup::HEIGHT - Style::BLOCK_MARGIN_TOP) / 2.0;

} // namespace

HeaderGroup::HeaderGroup(Sprite& container)
    : DisplayObjectGroup(container), button(&add<ExtButton>(&requirements, Textures::BUTTON_REGULAR,
                                                            "button_pressed", Textures::BUTTON_DISABLED)),
      titleTF(&add<ExtTextField>("DSDL")) {
    setChildPosition(*button, GameContext::WIDTH - Style::CONTENT_MARGIN - button->width(),
                     MIDDLE - button->height() / 2);
    addListener(*button, Button::TRIGGERED, &HeaderGroup::onButton);
}

void HeaderGroup::setTitle(const std::string& value) {
    titleTF->setText(value);
    setChildPosition(*titleTF, Style::CONTENT_MARGIN, MIDDLE - titleTF->height() / 2);
}

} // namespace brisfolk
