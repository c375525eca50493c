/*
 * Draws the prestige and the level in the top bar and keeps them in step with the player's data.
 * Both badges need start, which adds their listeners and shows the first values. A change of
 * experience goes through onXP, which compares it with what showLevel stored last time, starts the
 * tweens, and has showLevel store the new values. drawFill paints the bar from value and
 * colorFactor, the two numbers that those tweens drive.
 */
#include "core/view/ui/topbar/Badges.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/data/Textures.h"
#include "core/utils/GameContext.h"
#include "core/view/Shell.h"
#include "core/view/ui/topbar/Blink.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr Point PLATE{1, 1};
constexpr double PLATE_SCALE = 0.6;
constexpr double PLATE_PADDING = 30;

constexpr Point LEVEL_CENTER{85, 73};
constexpr Rect TRACK{101, 0, 380, 5};
constexpr Color TRACK_COLOR = 0x676564;

void flashUnderSpotlight(DisplayObject& number, Point target, int radius, const std::string& text) {
    blinkDenied(number);
    shell().markElement(
        {.target = target, .radius = radius, .text = text, .closeOnTap = true, .ceneterText = true});
}

double levelWithFraction() {
    // With 100 and 200 as the bounds of level 3, 151 points give 3 + 50 / 100 = 3.5. The floor at
    // 0 covers exactly 100 points, where the subtraction gives -1.
    const auto [minXP, maxXP, level] = player().getLevelData();
    return level + std::max(player().data().xp - 1 - minXP, 0.0) / (maxXP - minXP);
}

} // namespace

PrestigeBadge::PrestigeBadge() {
    // The plate is stretched inside a scaled holder, so that its round ends shrink with it.
    auto& holder = add<Sprite>();
    holder.setPosition(PLATE);
    holder.setScale(PLATE_SCALE);
    plate = &holder.add<ExtImage>("prestige_bg");
    plate->setScale9Grid({18, 18, 44, 4});

    const double middle = holder.bounds().center().y;
    auto& icon = add<ExtImage>(Textures::ICON_PRESTIGE, true, true);
    icon.setScale(PLATE_SCALE);
    icon.setPosition(PLATE.x + 12, middle);
    number = &add<ExtTextField>("BSGL", 0, holder.height());
    number->setPosition(PLATE.x + 23, PLATE.y);
}

void PrestigeBadge::start() {
    for (const Data::Field field : SOURCES)
        addListener(player().data(), changed(field), &PrestigeBadge::refresh);
    refresh();
}

void PrestigeBadge::refresh() {
    number->setText(std::to_string(player().getTotalPrestige()));
    // The plate is measured in the units of its holder, so the width is divided by the holder's
    // scale: a number 30 wide needs 60 on the bar, which is 100 inside.
    plate->setWidth((number->width() + PLATE_PADDING) / PLATE_SCALE);
}

void PrestigeBadge::flash() {
    flashUnderSpotlight(*number, number->position() + Point{-2, 10}, 40, Texts::POPUP_INSUFICIENT_PRESTIGE);
}

LevelBadge::LevelBadge(double bottom) {
    setTouchable(false);
    const Point corner{TRACK.x, bottom - TRACK.height};
    add<Quad>(TRACK.width, TRACK.height, TRACK_COLOR).setPosition(corner);
    fill = &add<Quad>(0, TRACK.height, Style::COLOR_ENERGY);
    fill->setPosition(corner);

    badge = &add<Sprite>();
    badge->setPosition(LEVEL_CENTER);
    badge->add<ExtImage>(Textures::LEVEL_COUNTER, true, true).setScale(0.8);
    number = &badge->add<ExtTextField>("BSDC");
    number->fitWidth(22);
}

void LevelBadge::start() {
    addListener(player().data(), changed(&Data::xp), &LevelBadge::onXP);
    // Set without a tween, so the bar opens at its true place. showLevel then stores the level and
    // points, without which the first onXP would take any level above 0 for a gain and play the
    // jingle.
    value = levelWithFraction();
    drawFill();
    showLevel();
}

void LevelBadge::onXP() {
    const auto redraw = [this] { drawFill(); };
    const bool lost = player().data().xp < prevXp;
    tweenValue(*this, value, lost ? 1 : 0.4, levelWithFraction(), {.onUpdate = redraw});
    // A run there and back ends where it began, so each begins from the state of rest.
    if (lost) {
        colorFactor = 1;
        tweenValue(*this, colorFactor, 0.5, 0, {.repeat = 1, .yoyo = true, .onUpdate = redraw});
    }
    const int level = player().getLevel();
    if (level != prevLevel) {
        badge->setScaleX(1);
        tween(*badge, 0.2, {.scaleX = 0}, {.ease = Ease::sineOut, .repeat = 1, .yoyo = true});
    }
    if (level > prevLevel)
        Sounds::playJingle(Sounds::LEVEL_UP);
    showLevel();
}

void LevelBadge::showLevel() {
    prevLevel = player().getLevel();
    prevXp = player().data().xp;
    number->setText(std::to_string(prevLevel));
    number->centerPivot();
}

void LevelBadge::drawFill() {
    constexpr Color GREEN = 0x00FF00;
    // Keeps the part past the whole level: 3.25 fills 95 of 380. A tween from 3.9 to 4.2 therefore
    // runs to the right end and starts again at the left.
    fill->setWidth(TRACK.width * std::fmod(value, 1));
    // Scales the green channel alone: 200 at a factor of 0.5 becomes 100, while red and blue stay.
    const auto green = static_cast<Color>(toInt32(((Style::COLOR_ENERGY & GREEN) >> 8) * colorFactor));
    fill->setColor((Style::COLOR_ENERGY & ~GREEN) | green << 8);
}

void LevelBadge::flash() {
    flashUnderSpotlight(*number, LEVEL_CENTER - Point{1, 0}, 30, Texts::POPUP_INSUFICIENT_LEVEL);
}

} // namespace brisfolk
