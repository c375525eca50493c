/*
 * Takes pictures of the bank, the shop and the stock exchange. Most pages are taken in a row from
 * one game by `shootPages`, once for an early record and once for a late one. Ends of pages and
 * popups need a game that stays open, so those scenes start one of their own.
 */
#include "Scenes.h"

#include "core/managers/market/StockExchange.h"

namespace brisfolk {
namespace {

// Names count from 0 but sections from 1, so `names[0]` is section 1. Each page is closed before
// the next is opened.
void shootPages(Studio& studio, const Json& record, BuildingId building,
                const std::vector<std::string>& names) {
    GameHarness& app = studio.start(record);
    for (int page = 0; page < std::ssize(names); ++page) {
        app.open(building, page + 1);
        studio.shoot(names[page]);
        app.closeScreen();
    }
}

// The page must be open already. The turn is large, to reach the end from wherever it stands.
void shootEndOfPage(Studio& studio, GameHarness& app, const std::string& name) {
    app.turnWheel({240, 300}, 1000);
    app.settle();
    studio.shoot(name);
}

const Scene BANK("bank", [](Studio& studio) {
    shootPages(studio, Saves::settled(), BuildingId::BANK,
               {"account-early", "investments-early", "loans-early"});
    shootPages(studio, Saves::late(), BuildingId::BANK, {"account-late", "investments-late", "loans-late"});
});

const Scene SHOP("shop", [](Studio& studio) {
    shootPages(studio, Saves::settled(), BuildingId::SHOP, {"outfit-early", "luxuries-early"});
    shootPages(studio, Saves::late({{"vehicle", 8}}), BuildingId::SHOP, {"outfit-late", "luxuries-late"});
    GameHarness& app = studio.start(Saves::late());
    app.open(BuildingId::SHOP);
    shootEndOfPage(studio, app, "outfit-end");
});

const Scene STOCK("stock", [](Studio& studio) {
    shootPages(studio, Saves::late(), BuildingId::STOCK, {"stock-late", "resources-late"});

    // Enough cash to buy shares in the steps below.
    GameHarness& app = studio.start(Saves::settled({{"cash", 50'000}}));
    app.open(BuildingId::STOCK);
    studio.shoot("stock-early");
    const std::string share = StockExchange::getName(0);
    app.tapInRow(share, Texts::BUTTON_BUY);
    // Taps the last ticked box, index 2 of 3 for example; at least one must be in sight.
    app.tapImage("checkbox_checked", app.findImage("checkbox_checked").size() - 1);
    app.tapInRow(share, Texts::BUTTON_SELL);
    app.settle();
    studio.shoot("stock-slider");
    // The slider has to be left before the row can be used for the second purchase.
    app.tapText(Texts::BUTTON_CANCEL);
    app.tapInRow(share, Texts::BUTTON_BUY);
    app.settle();
    studio.shoot("popup-share-limit");
    app.tapText(Texts::BUTTON_OK);
    app.settle();
    shootEndOfPage(studio, app, "stock-locked");
});

} // namespace
} // namespace brisfolk
