/*
 * Lays the start screen out in canvas units and scales it as a whole to the stage. GameContext's
 * measures must therefore be set before a splash is made.
 */
#include "Splash.h"

#include "QuibroLogo.h"
#include "core/data/TextFormats.h"
#include "core/utils/Assets.h"
#include "core/utils/GameContext.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace brisfolk {

Splash::Splash() : background(&add<Image>(Assets::loadTexture("splash/QuibroBg"))), logo(&add<QuibroLogo>()) {
    const double width = GameContext::WIDTH;
    const double height = GameContext::HEIGHT;
    setScale(GameContext::SCALE);
    background->setWidth(width);
    // The canvas's height is cut to a whole number, and may end just short of the stage's.
    background->setHeight(height + 1);
    logo->setPosition(0.475 * width, 0.48 * height);

    const TextFormat format{
        .font = TextFormats::FONT_DEFAULT, .size = height / 40, .color = STATUS_COLOR, .italic = true};
    // Leaves a margin of 40 on either side.
    status = &add<TextField>(format, width - 80, height / 10);
    status->setPosition(40, 0.7 * height);
}

void Splash::setStatus(const std::string& msg) {
    status->setText(msg);
}

void Splash::leave() {
    status->setVisible(false);
    tween(*logo, 0.4, {.y = -logo->height()}, {.ease = Ease::backIn});
    // Starts while the logo still flies: the logo takes 0.4 s, the fade runs from 0.3 s to 0.6 s,
    // and its end takes the splash off its parent.
    tween(*background, 0.3, {.alpha = 0}, {.delay = 0.3, .onComplete = [this] { removeFromParent(); }});
}

} // namespace brisfolk
