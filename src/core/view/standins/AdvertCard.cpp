/*
 * Shows a picture with a countdown under it and reports whether the player stayed to the end. The
 * constructor builds the card from top to bottom, slides it in and starts a check on every frame.
 * That check redraws the bar and the seconds until the deadline passes, then closes with a yes.
 * The button and the back key close earlier with a no, and whichever comes first is the only
 * answer given.
 */
#include "core/view/standins/AdvertCard.h"

#include "core/data/Style.h"
#include "core/utils/Assets.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/runtime/System.h"

namespace brisfolk {
namespace {

constexpr double DURATION = 5000;
constexpr double WIDTH = GameContext::WIDTH;
constexpr double CARD_HEIGHT = 572;
constexpr double POSTER_HEIGHT = 290;
constexpr double BAR_HEIGHT = 8;

} // namespace

AdvertCard::AdvertCard(Stage& stage, bool mustWatch, StandInScreens::Answer watchedToTheEnd)
    : StandInWindow(stage, 0.9, std::move(watchedToTheEnd)), endTime(runTimer() + DURATION) {
    addHeader("Advert break", "STAND-IN");
    addPoster();
    addCountdown();
    // Placed by the bottom of the countdown, so `addCountdown` has to run first.
    addText("DSDC",
            "This card is a stand-in for a video advert. The game is connected to no real advert network.",
            {2 * MARGIN, countdown->bottomY() + 8.0}, WIDTH - 4 * MARGIN);
    // `mustWatch` changes the label only: leaving early answers false in both cases.
    addButton(mustWatch ? "Leave, no reward" : "Skip", {(WIDTH - BUTTON_WIDTH) / 2, CARD_HEIGHT - 84}, false);
    open(CARD_HEIGHT, (GameContext::HEIGHT - CARD_HEIGHT) / 2);

    showTimeLeft();
    beat.everyFrame([this] { showTimeLeft(); });
}

void AdvertCard::addPoster() {
    auto& poster = card().add<Quad>(WIDTH, POSTER_HEIGHT, Style::COLOR_ACTIVE);
    poster.setY(HEADER_HEIGHT);
    constexpr double ZOOM = 1.35;
    auto& picture = card().add<Image>(Assets::loadTexture("luxuries/r8", ZOOM));
    picture.centerPivot();
    picture.setScale(ZOOM);
    picture.setPosition(poster.bounds().center());
}

void AdvertCard::addCountdown() {
    const double y = HEADER_HEIGHT + POSTER_HEIGHT;
    card().add<Quad>(WIDTH, BAR_HEIGHT, Style::COLOR_ACTIVE_DARK).setY(y);
    bar = &card().add<Quad>(0, BAR_HEIGHT, Style::COLOR_ENERGY);
    bar->setY(y);
    countdown = &addText("BBDC", " ", {MARGIN, y + BAR_HEIGHT + 20}, WIDTH - 2 * MARGIN);
}

// The bar grows from zero to full width while the seconds are rounded up. With 3200 ms left the
// bar covers 1 - 3200 / 5000 = 36% of the width and the text says 4 s, so 0 s is not shown.
void AdvertCard::showTimeLeft() {
    const double left = std::max(0.0, endTime - runTimer());
    bar->setWidth(WIDTH * (1 - left / DURATION));
    if (left > 0) {
        countdown->setText("Your reward comes in " + std::to_string(toInt32(std::ceil(left / 1000))) + " s");
        return;
    }
    // The card stays on the stage while it slides out, so the frame check is stopped here and not
    // left to its removal.
    beat.stop();
    close(true);
}

} // namespace brisfolk
