/*
 * Shows a box whose picture follows a boolean value, with an optional label beside it. The value
 * starts from the bound setting if one is stored, otherwise from the default; each toggle flips
 * it, swaps the picture and writes the setting back.
 */
#include "core/view/ui/components/Checkbox.h"

#include "core/data/Textures.h"
#include "core/utils/Assets.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {
namespace {

std::string_view boxTexture(bool checked) {
    return checked ? Textures::CHECKBOX_CHECKED : Textures::CHECKBOX;
}

} // namespace

// The members are set up in the order id, _checked, _btn, because the value reads the setting and
// the picture reads the value.
Checkbox::Checkbox(const std::string& label, std::optional<Setting<bool>> setting, bool defaultValue,
                   Sprite& container, DisplayObjectGroup* parent)
    : DisplayObjectGroup(container, parent), id(std::move(setting)),
      _checked(id ? LocalSettings::getproperty(*id).value_or(defaultValue) : defaultValue),
      _btn(&add<ExtButton>(boxTexture(_checked))) {
    addListener(*_btn, Button::TRIGGERED, &Checkbox::onClick);
    if (label.empty())
        return;
    auto& text = add<ExtTextField>("DSDL");
    text.setText(label);
    // The negative x keeps the box itself at the origin, whatever the length of the label, with a
    // gap of 6 between them.
    setChildPosition(text, -text.width() - 6, (_btn->height() - text.height()) / 2);
}

void Checkbox::onClick() {
    _checked = !_checked;
    _btn->setUpState(assets().getTexture(boxTexture(_checked)));
    if (id)
        LocalSettings::setproperty(*id, _checked);
}

} // namespace brisfolk
