/*
 * Builds the logo from stacked pictures and moves them by one number, phase, which an endless
 * tween takes from 0 to 1. showPhase derives the pose of each moving layer from phase alone, so
 * they stay in step.
 */
#include "QuibroLogo.h"

#include "core/utils/Assets.h"
#include "core/view/map/TownLayout.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <numbers>

namespace brisfolk {
namespace {

constexpr double LOOP_SECONDS = 181 / 60.0;

} // namespace

QuibroLogo::QuibroLogo() {
    rays = &addLayer("splash/QuibroLogo_rays");
    clouds = &addLayer("splash/QuibroLogo_clouds");
    addLayer("splash/QuibroLogo");
    coin = &addLayer("splash/QuibroLogo_coin");
    sparkles = &addLayer("splash/QuibroLogo_sparkles");

    setPivot(logoLayout::anchor.x, logoLayout::anchor.y);
    // Pivot and position are the same point, so the picture stays in place and turns about the
    // centre of the rays.
    rays->setPivot(logoLayout::raysCentre.x, logoLayout::raysCentre.y);
    rays->setPosition(rays->pivot());
    showPhase();
    tweenValue(*this, phase, LOOP_SECONDS, 1,
               {.ease = Ease::linear, .repeat = FOREVER, .onUpdate = [this] { showPhase(); }});
}

DisplayObject& QuibroLogo::addLayer(std::string_view drawing) {
    return add<Image>(Assets::loadTexture(drawing));
}

void QuibroLogo::showPhase() {
    using std::numbers::pi;
    rays->setRotation(phase * logoLayout::raysTurnDegrees * pi / 180);
    // The sines below are 0 at both ends of the phase, so these layers enter the next loop without
    // a jump. The coin makes four hops: it is highest at phase 0.125 and back down at 0.25.
    clouds->setX(logoLayout::cloudDrift * std::sin(2 * pi * phase));
    coin->setY(-logoLayout::coinHop * std::abs(std::sin(4 * pi * phase)));
    sparkles->setAlpha(std::abs(std::sin(3 * pi * phase)));
}

} // namespace brisfolk
