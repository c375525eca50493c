#include "core/view/standins/StandInWindow.h"

#include "core/data/Style.h"
#include "core/data/Textures.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Tween.h"

namespace brisfolk {
namespace {

constexpr double SLIDE_SECONDS = 0.25;
constexpr Point TAG_SIZE{132, 32};
// Red, green and blue each become 0.9 of the source's red, and alpha is kept. Yellow is strong in
// red, so it turns into a light grey: red 255 gives about 230 in all three channels.
constexpr ColorMatrix YELLOW_TO_GREY{0.9, 0, 0, 0, 0, 0.9, 0, 0, 0, 0, 0.9, 0, 0, 0, 0, 0, 0, 0, 1, 0};

} // namespace

// The order of creation is the order of drawing: shade, then card, with `paper` as the card's
// first child beneath all that is added later. `paper` is 1 high until `open` sets its real
// height.
StandInWindow::StandInWindow(Stage& stage, double shadeAlpha, StandInScreens::Answer answer)
    : answer(std::move(answer)), shade(&add<Quad>(GameContext::WIDTH, GameContext::HEIGHT + 1, BLACK)),
      _card(&add<Sprite>()), paper(&_card->add<Quad>(GameContext::WIDTH, 1)), shadeAlpha(shadeAlpha) {
    setScale(GameContext::SCALE);
    stage.captureKeys(*this);
    addListener(*this, InputEvent::KEY_DOWN, [this](Key key) {
        if (key == Key::BACK)
            close(false);
    });
}

void StandInWindow::addHeader(const std::string& title, const std::string& tag) {
    card().add<Quad>(GameContext::WIDTH, HEADER_HEIGHT, Style::COLOR_BG_DARK);
    auto& heading = addText("BBBL", title, {MARGIN, 0}, 280);
    // Centred only after the text is set, because the height is that of the filled field.
    heading.setY((HEADER_HEIGHT - heading.height()) / 2);

    auto& plate = card().add<Quad>(TAG_SIZE.x, TAG_SIZE.y, Style::COLOR_ENERGY);
    plate.setPosition(GameContext::WIDTH - MARGIN - TAG_SIZE.x, (HEADER_HEIGHT - TAG_SIZE.y) / 2);
    auto& label = addText("BSDC", tag, plate.position(), TAG_SIZE.x);
    label.setY((HEADER_HEIGHT - label.height()) / 2);
}

ExtTextField& StandInWindow::addText(std::string_view format, const std::string& text, Point at,
                                     double width) {
    auto& field = card().add<ExtTextField>(format, width);
    field.setText(text);
    field.setPosition(at);
    return field;
}

void StandInWindow::addButton(const std::string& label, Point at, bool outcome) {
    auto& button = card().add<ExtButton>(Textures::BUTTON_LARGE, "large_button_pressed");
    button.setText(label);
    button.setPosition(at);
    if (!outcome)
        button.setColorMatrix(YELLOW_TO_GREY);
    addListener(button, Button::TRIGGERED, [this, outcome] { close(outcome); });
}

void StandInWindow::open(double height, double y) {
    paper->setHeight(height);
    // The card starts just below the canvas and the shade fully clear, so nothing shows before the
    // tweens run.
    card().setY(GameContext::HEIGHT);
    shade->setAlpha(0);
    tween(card(), SLIDE_SECONDS, {.y = y}, {.ease = Ease::cubicOut});
    tween(*shade, SLIDE_SECONDS, {.alpha = shadeAlpha});
}

void StandInWindow::close(bool outcome) {
    // An empty `answer` means the window is already closing, so a second tap or the back key
    // during the slide has no effect. It also means that the callback given to the constructor
    // must not be empty.
    if (!answer)
        return;
    tween(card(), SLIDE_SECONDS, {.y = GameContext::HEIGHT}, {.ease = Ease::sineIn});
    tween(*shade, SLIDE_SECONDS, {.alpha = 0});
    // A timer, because a restart of the game stops every tween.
    setTimeout(*this, SLIDE_SECONDS * 1000, [this] { removeFromParent(); });
    // The callback is emptied before it runs, so a call to `close` from inside it returns at once.
    std::exchange(answer, nullptr)(outcome);
}

} // namespace brisfolk
