/*
 * Builds the card that the popups share and runs its way out. A layout sprite holds the background
 * and a container; subclasses fill the container, then `centerContent` measures it, sizes the
 * background and moves the layout so that the origin is at the card's centre. Closing starts once,
 * takes the popup off the shell's stack and lets it rise away before it is removed from its
 * parent.
 */
#include "core/view/popups/Popup.h"

#include "core/data/Textures.h"
#include "core/view/Shell.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double MIN_HEIGHT = 200;
constexpr double BOTTOM_PADDING = 40;
constexpr double TITLE_WIDTH = 420;
constexpr double TEXT_WIDTH = 380;
constexpr double MOVE_SECONDS = 0.3;

} // namespace

Popup::Popup(Callback proceedBtnCallback)
    : proceedBtnCallback(std::move(proceedBtnCallback)), layout(&add<Sprite>()),
      bg(&layout->add<Quad>(WIDTH, 1)), _container(&layout->add<Sprite>()) {}

Rect Popup::localBounds() const {
    return {layout->x(), layout->y(), WIDTH, bg->height()};
}

// The button belongs to the layout, not to the container, so it neither counts as content height
// nor scrolls away.
void Popup::addCloseButton() {
    closeBtn = &layout->add<ExtButton>(Textures::BUTTON_CLOSE);
    closeBtn->setPosition(WIDTH - closeBtn->width() - 15, 10);
    addListener(*closeBtn, Button::TRIGGERED, &Popup::close);
    addListener(*this, CLOSE, &Popup::close);
}

ExtButton& Popup::addProceedButton(const std::string& label, double y) {
    proceedBtn = &container().add<ExtButton>(Textures::BUTTON_LARGE, "large_button_pressed");
    proceedBtn->setText(label);
    proceedBtn->setPosition((WIDTH - proceedBtn->width()) / 2, y);
    addListener(*proceedBtn, Button::TRIGGERED, [this] {
        if (!closing)
            onProceedBtn();
    });
    return *proceedBtn;
}

// The width is that of a centred strip ending at the close button's left edge. On a card 440 wide
// with the button at 380 it is 2 * 380 - 440 = 320, from 60 to 380.
ExtTextField& Popup::addTitle(const std::string& text) {
    // A long title wraps before it reaches the close button.
    const double width = closeBtn ? 2 * closeBtn->x() - WIDTH : TITLE_WIDTH;
    auto& title = container().add<ExtTextField>("BBDC", width);
    title.setText(text);
    title.setPosition((WIDTH - width) / 2, 30);
    return title;
}

ExtTextField& Popup::addText(const std::string& text, double y) {
    auto& field = container().add<ExtTextField>("DMDC", TEXT_WIDTH);
    field.setText(text);
    field.setPosition((WIDTH - TEXT_WIDTH) / 2, y);
    return field;
}

void Popup::centerContent() {
    const double contentHeight = container().localBounds().bottom();
    const double room = maxContentHeight();
    if (contentHeight > room)
        scrollContent(contentHeight, room);
    // Content 100 high gets the minimum card of 200, content 300 high a card of 340; scrolled
    // content gets exactly the room there is.
    bg->setHeight(contentHeight > room ? room : std::max(MIN_HEIGHT, contentHeight + BOTTOM_PADDING));
    layout->setPosition(-WIDTH / 2.0, -bg->height() / 2);
}

void Popup::scrollContent(double contentHeight, double cardHeight) {
    const double top = container().localBounds().y;
    auto& spacer = container().add<Quad>(1, 1);
    // The invisible spacer lengthens the scrolled content, so that below its last part there is as
    // much blank as above the first, plus the padding. Both measures were taken before it was
    // added.
    spacer.setY(contentHeight + top + BOTTOM_PADDING);
    spacer.setAlpha(0);

    // Index 1 is just above the background, which keeps the close button on top. The container
    // moves into the scroller, and `container()` still answers it.
    auto& scroller =
        layout->addChildAt(std::make_unique<ScrollContainer>(Axis::VERTICAL, WIDTH, cardHeight), 1);
    scroller.content().addChild(layout->takeChild(container()));
}

// Closing comes first, so the callback finds this popup already off the stack. The object itself
// lives on until the rise has ended, so the callback may still use it.
void Popup::onProceedBtn() {
    if (closeOnProceed)
        close();
    if (proceedBtnCallback)
        proceedBtnCallback();
}

void Popup::close() {
    if (std::exchange(closing, true))
        return;
    setTouchable(false);
    // The drop-in may still be waiting for its delay, and would bring the popup back.
    killTweensOf(*this);
    // The origin is the centre, so at this height even the bottom edge is half a card above zero.
    tween(*this, MOVE_SECONDS, {.y = -height()},
          {.ease = Ease::sineIn, .onComplete = [this] { removeFromParent(); }});
    shell().removePopup(*this);
}

void Popup::moveToBackground() {
    setTouchable(false);
    tween(*this, MOVE_SECONDS, {.scale = 0.5, .autoAlpha = 0});
}

void Popup::moveToForegrund() {
    // The tween below changes only scale and alpha, so visibility has to be restored here.
    setVisible(true);
    setTouchable(true);
    tween(*this, MOVE_SECONDS, {.scale = 1, .alpha = 1});
}

} // namespace brisfolk
