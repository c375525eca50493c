/*
 * Draws a wheel of chance and spins it to a result that is known beforehand. Three layers of the
 * same size share one centre: a still rim, the disc that turns, and a still cover with the light
 * and the hub; a marker sits at the top. Places on the wheel are given as shares of a turn, which
 * angleAt and pointAt convert. The constructor draws everything, and spin only rotates the disc.
 */
#include "core/view/ui/components/FortuneWheel.h"

#include "core/data/Style.h"
#include "core/managers/Sounds.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/VectorDrawing.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <numbers>

namespace brisfolk {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double RADIUS = 120;
constexpr double HUB_RADIUS = RADIUS / 5;
constexpr double RIM_RADIUS = RADIUS + 13;
/// Each layer is a square with this centre, which leaves room for the rim's edge.
constexpr Point CENTRE{RIM_RADIUS + 4, RIM_RADIUS + 4};
constexpr int SPOKES = 24;

constexpr Color GOLD = 0xFCC93A;
constexpr Color DARK_GOLD = 0xE9A322;
constexpr Color SHADOW = 0x1C2233;

/// The angle that lies that share of a turn clockwise from 12 o'clock.
double angleAt(double share) {
    // Angle 0 points to 3 o'clock and y grows downwards, so a quarter turn is taken off: a share
    // of 0.25 gives 0, and a share of 0 gives minus a quarter turn, the top.
    return (share - 0.25) * TURN;
}

Point pointAt(double share, double radius) {
    return CENTRE + Point{radius * std::cos(angleAt(share)), radius * std::sin(angleAt(share))};
}

/// Lit from the upper left, like the rest of the art.
Brush lit(double radius, std::vector<GradientStop> stops) {
    // The shares 0.9 and 0.4 are half a turn apart, so the gradient runs straight through the
    // centre from the upper left to the lower right.
    return {pointAt(0.9, radius), pointAt(0.4, radius), std::move(stops)};
}

VectorDrawing blankLayer() {
    return {2 * CENTRE.x, 2 * CENTRE.y};
}

VectorDrawing drawRim() {
    VectorDrawing drawing = blankLayer();
    drawing.fillCircle(CENTRE, RIM_RADIUS + 2.5, WHITE);
    drawing.fillCircle(CENTRE, RIM_RADIUS, lit(RIM_RADIUS, {{0, 0xFFE27A}, {0.45, GOLD}, {1, DARK_GOLD}}));
    drawing.fillCircle(CENTRE, RADIUS + 2, 0xB9771A);
    return drawing;
}

VectorDrawing drawDisc(double chance) {
    VectorDrawing drawing = blankLayer();
    drawing.fillCircle(CENTRE, RADIUS, chance < 1 ? Style::COLOR_TEXT_NEGATIVE : Style::COLOR_ACTIVE);
    // At 0 or 1 the disc is a single colour, with neither a sector nor dividing lines.
    const bool split = chance > 0 && chance < 1;
    if (split)
        drawing.fillSector(CENTRE, RADIUS, angleAt(0), angleAt(chance), Style::COLOR_ACTIVE);

    // The stripes and the studs show the disc turning even when it is all one colour.
    for (int spoke = 0; spoke < SPOKES; spoke += 2) {
        // Every second spoke gets a stripe of 1/24 turn, which makes 12 stripes of 15 degrees.
        const double from = 1.0 * spoke / SPOKES;
        drawing.fillSector(CENTRE, RADIUS, angleAt(from), angleAt(from + 1.0 / SPOKES), {WHITE, 0.13});
    }
    for (int spoke = 0; spoke < SPOKES; ++spoke) {
        // 7.5 is midway between the inner edge of the gold ring at RADIUS + 2 and its outer edge
        // at RADIUS + 13. The studs belong to the disc's layer, so they turn over the still rim.
        const Point stud = pointAt(1.0 * spoke / SPOKES, RADIUS + 7.5);
        drawing.fillCircle(stud, 3.6, 0xD08E1C);
        drawing.fillCircle(stud, 2.7, WHITE);
    }
    // Drawn after the stripes, so that they do not tint the border of the sector.
    if (split)
        drawing.drawLine({pointAt(0, RADIUS - 1), CENTRE, pointAt(chance, RADIUS - 1)}, 2, WHITE);
    return drawing;
}

/// What lies over the disc and stands still: the light on it, and the hub.
VectorDrawing drawCover() {
    VectorDrawing drawing = blankLayer();
    // White and shadow are both fully transparent at the middle, so the change from one to the
    // other does not show.
    drawing.fillCircle(CENTRE, RADIUS,
                       lit(RADIUS, {{0, WHITE, 0.16}, {0.5, WHITE, 0}, {0.5, SHADOW, 0}, {1, SHADOW, 0.16}}));
    // From back to front: a shadow set off to the lower right, a white ring, the dark hub and its
    // gold cap.
    drawing.fillCircle(CENTRE + Point{1.5, 3}, HUB_RADIUS + 3, {SHADOW, 0.3});
    drawing.fillCircle(CENTRE, HUB_RADIUS + 3, WHITE);
    drawing.fillCircle(CENTRE, HUB_RADIUS, lit(HUB_RADIUS, {{0, 0x56514F}, {0.6, 0x333333}}));
    drawing.fillCircle(CENTRE, 8, lit(8, {{0, 0xFFE27A}, {1, DARK_GOLD}}));
    return drawing;
}

Image& addLayer(Sprite& wheel, const VectorDrawing& drawing) {
    auto& layer = wheel.add<Image>(makeTexture(drawing, GameContext::SCALE));
    // Puts the middle of the layer on the wheel's origin and lets the disc turn about its own
    // centre.
    layer.setPivot(CENTRE.x, CENTRE.y);
    return layer;
}

} // namespace

FortuneWheel::FortuneWheel(double chance, double result, std::function<void()> callback)
    : result(result), callback(std::move(callback)) {
    setTouchable(false);
    addLayer(*this, drawRim());
    disc = &addLayer(*this, drawDisc(chance));
    addLayer(*this, drawCover());
    add<ExtImage>("wheel_marker", true, true).setY(-RADIUS - 5);
}

void FortuneWheel::spin() {
    Sounds::playJingle(Sounds::WHEEL);
    // Turning back by the result brings that share of the disc under the marker, and eight turns
    // added keep the motion clockwise. A result of 0.25 makes 7.75 turns: the point at 0.25 ends
    // at 8, a whole number, and so at the top. It is green there if the chance is above 0.25.
    tween(*disc, 5.5, {.rotation = (8 - result) * TURN},
          {.ease = Ease::quartOut, .delay = 0.2, .onComplete = callback});
}

} // namespace brisfolk
