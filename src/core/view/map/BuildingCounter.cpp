/*
 * Draws a badge from a background and one line of text, to which the ranking type adds a medal, a
 * place number and a ring. Times and amounts of money both pass through show(), which writes,
 * colours and centres the text. The ring, the medal and the place number exist only after
 * construction as POSITION, so setPlace() and setProgress() need a badge of that type;
 * setBgTexture() swaps the picture but doesn't create them.
 */
#include "core/view/map/BuildingCounter.h"

#include "core/data/Style.h"
#include "core/utils/Assets.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/ExtImage.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/QuadSection.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/System.h"

namespace brisfolk {
namespace {

constexpr double TEXT_WIDTH = 80;
constexpr double LONGEST_TIME = 199 * 3600;
constexpr Color COLOR_LEAD = 0x22FE32;
/// The ring's rim moves about one unit in this time. A tween would redraw the whole town in every frame.
constexpr double RING_STEP_MILLISECONDS = 250;

std::string_view backgroundOf(BuildingCounter::Type type) {
    switch (type) {
    case BuildingCounter::Type::TIME: return "countdown_bg";
    case BuildingCounter::Type::BANKRUPT: return "bankrupt_bg";
    case BuildingCounter::Type::POSITION: break;
    }
    return "position_bg";
}

} // namespace

BuildingCounter::BuildingCounter(Type type)
    : bg(&add<ExtImage>(backgroundOf(type), true, true)), text(&add<ExtTextField>("BSBC")) {
    setTouchable(false);
    text->fitWidth(TEXT_WIDTH);
    show("--:--:--:--", WHITE);
    if (type == Type::POSITION)
        addMedal();
}

void BuildingCounter::addMedal() {
    ring = &add<QuadSection>(assets().getTexture("medal_bg"));
    ring->centerPivot();
    ring->setScale(0.9);
    ring->setRatio(0);
    medal = &add<ExtImage>("medal_brown", true, true);
    placeText = &add<ExtTextField>("BSBC");
    setPlace(3);

    // Half the difference puts the medal's centre half a badge height from the right end: a badge
    // 120 by 40 gives 40, which is 20 short of the edge at 60.
    const double medalX = (bg->width() - bg->height()) / 2;
    ring->setX(medalX);
    medal->setX(medalX);
    placeText->setX(medalX);
    text->setX(-medal->width() / 2);
}

void BuildingCounter::setBgTexture(Type type) {
    bg->changeTexture(backgroundOf(type));
}

void BuildingCounter::setTime(double seconds) {
    // The sign survives only as the colour: -90 reads as 90 seconds in red. Longer times stop at
    // 199 hours.
    show(NumParser::timeSpan(toInt32(std::min(std::abs(seconds), LONGEST_TIME))),
         seconds < 0 ? Style::COLOR_TEXT_NEGATIVE : WHITE);
}

void BuildingCounter::setCash(double dollars) {
    show(NumParser::dollars(dollars), dollars < 0 ? Style::COLOR_TEXT_NEGATIVE : COLOR_LEAD);
}

void BuildingCounter::setPlace(int place) {
    medal->changeTexture(place == 1 ? "medal_gold" : place == 2 ? "medal_silver" : "medal_brown");
    placeText->setText(std::to_string(place));
    placeText->setColor(place == 1 || place == 2 ? Style::COLOR_TEXT_DARK : WHITE);
    placeText->centerPivot();
}

void BuildingCounter::setProgress(double perc, double seconds) {
    ring->setRatio(1 - perc);
    // With perc 0.25 and 40 seconds the ring starts at 0.75 and stands at 0.375 after 20. Zero
    // seconds never reaches the division, and the first step empties the ring.
    ringStep.repeat(RING_STEP_MILLISECONDS, [this, perc, seconds, start = runTimer()] {
        const double gone = (runTimer() - start) / 1000;
        ring->setRatio(gone < seconds ? (1 - perc) * (1 - gone / seconds) : 0);
        if (gone >= seconds)
            ringStep.stop();
    });
}

void BuildingCounter::show(const std::string& value, Color color) {
    text->setText(value);
    text->setColor(color);
    text->centerPivot();
}

} // namespace brisfolk
