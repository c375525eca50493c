/*
 * Mirrors the player's data on the face of the button. Changes of salary, its extras or the
 * vehicle rerun update, while a change of energy only rechecks whether the button is enabled. The
 * bonus text is refreshed separately through updateBonus.
 */
#include "core/view/ui/bottombar/WorkButton.h"

#include "core/Player.h"
#include "core/data/Textures.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/ExtImage.h"

namespace brisfolk {
namespace {

// The centre depends on the size of the text, so the pivot is set anew after each change.
void setCentredText(ExtTextField& label, const std::string& text) {
    label.setText(text);
    label.centerPivot();
}

} // namespace

WorkButton::WorkButton()
    : ExtButton(Textures::BUTTON_WORK, {}, "work_button_disabled"), salaryTF(&addLabel("BBDC", 88, 58)),
      bonusTF(&addLabel("BSDC", 70, 82)) {
    disableDefaultSound();
    handlePress();

    auto& icon = face().add<ExtImage>(Textures::ICON_SUITCASE, true, true);
    icon.setScale(0.55);
    icon.setPosition(width() / 2, 27);

    Data& data = player().data();
    // The constructor only subscribes. The labels get their first text when update runs.
    for (const Data::Field field :
         {Data::Field(&Data::salary), {&Data::salaryExtra}, {&Data::salaryMultiplier}, {&Data::vehicle}})
        addListener(data, changed(field), &WorkButton::update);
    addListener(data, changed(&Data::energy), &WorkButton::updateEnabled);
}

ExtTextField& WorkButton::addLabel(std::string_view format, double maxWidth, double y) {
    auto& label = face().add<ExtTextField>(format);
    label.fitWidth(maxWidth);
    label.setPosition(width() / 2, y);
    return label;
}

void WorkButton::update() {
    const Data& data = player().data();
    // Vehicle 0 gives an interval of 500, and vehicle 4 gives 100.
    interval = 1000 / (2 + 2 * data.vehicle);
    setCentredText(*salaryTF, "$" + NumParser::parse(data.salary));
    updateBonus();
    updateEnabled();
}

void WorkButton::updateBonus() {
    // Salary and bonus on the face add up to the income of one click.
    const double bonus = player().getTotalIncomePerClick() - player().data().salary;
    setCentredText(*bonusTF, "+ $" + NumParser::parse(bonus));
}

void WorkButton::updateEnabled() {
    const Data& data = player().data();
    // A press needs a whole unit of energy, so 0.9 still leaves the button disabled.
    setEnabled(data.salary != 0 && data.energy() >= 1);
}

} // namespace brisfolk
