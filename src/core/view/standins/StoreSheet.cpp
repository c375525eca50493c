/*
 * Lays out one product with its list price and lets the player take it or cancel. The constructor
 * adds the header, the offer, the note and two buttons, then slides the sheet up to the bottom
 * edge of the canvas. The buttons close the window with true or false, which reaches the caller
 * through the base class.
 */
#include "core/view/standins/StoreSheet.h"

#include "core/data/Style.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/components/ExtImage.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Quad.h"

#include <cstdio>

namespace brisfolk {
namespace {

constexpr double SHEET_HEIGHT = 344;
constexpr Point TILE_SIZE{132, 112};
constexpr double NOTE_Y = 206;
constexpr double BUTTONS_Y = 266;

// Two decimals, a space and the code: 1.99 with "EUR" gives "1.99 EUR". `snprintf` cuts the number
// off at 31 characters and does not overrun the buffer.
std::string priceOf(const StoreOffer& offer) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f ", offer.price);
    return amount + std::string(offer.currencyCode);
}

} // namespace

StoreSheet::StoreSheet(Stage& stage, const StoreOffer& offer, StandInScreens::Answer bought)
    : StandInWindow(stage, 0.5, std::move(bought)) {
    addHeader("Test store", "NO CHARGE");
    addOffer(offer);
    addText("DSDL", "This is a test store and it charges nothing. The game is connected to no real store.",
            {MARGIN, NOTE_Y}, GameContext::WIDTH - 2 * MARGIN);
    addButton("Cancel", {MARGIN, BUTTONS_Y}, false);
    addButton("Buy for free", {GameContext::WIDTH - MARGIN - BUTTON_WIDTH, BUTTONS_Y}, true);
    // One unit taller than the space it rests in, so its lower edge lies just outside the canvas.
    open(SHEET_HEIGHT + 1, GameContext::HEIGHT - SHEET_HEIGHT);
}

void StoreSheet::addOffer(const StoreOffer& offer) {
    auto& tile = card().add<Quad>(TILE_SIZE.x, TILE_SIZE.y, Style::COLOR_ACTIVE);
    tile.setPosition(MARGIN, HEADER_HEIGHT + MARGIN);
    auto& picture = card().add<ExtImage>(offer.picture, true, true);
    picture.setPosition(tile.bounds().center());

    // The text column starts at 16 + 132 + 16 = 164 and ends one margin before the right edge.
    const double left = tile.bounds().right() + MARGIN;
    const double width = GameContext::WIDTH - MARGIN - left;
    addText("BBDL", std::string(offer.title), {left, tile.y() + 6}, width);
    addText("DMDL", "List price " + priceOf(offer), {left, tile.y() + 46}, width);
    addText("BMDL", "You pay nothing", {left, tile.y() + 76}, width)
        .setColor(Style::COLOR_ACTIVE_DARK_INTENSE);
}

} // namespace brisfolk
