#pragma once

#include "support/game/GameTest.h"

namespace brisfolk {

/// The base of the tests that spend or buy gems.
class PurchaseTest : public GameTest {
protected:
    /// Starts with the store ready and holding nothing.
    void startWithStore(const Json& record) {
        start(record);
        app->store->becomeReady();
        app->store->dispatchEvent(BillingService::HELD_LISTED, {});
        app->store->takeCalls();
    }

    bool showsGemShop() { return app->showsText(Texts::POPUP_TITLE_PURCHASE_GEMS); }

    /// Of the gem shop's six rows, from the top. The last row lies uppermost on the display list.
    void tapBuy(std::size_t row) { app->tapText(Texts::BUTTON_BUY, 5 - row); }

    /// The analytics events about gems and adverts since the last call.
    Calls takeEvents() {
        Calls events = app->analyticsLog->takeCalls();
        std::erase_if(events, [](const std::string& event) {
            return !event.starts_with("IAP ") && !event.starts_with("Ad ") &&
                   !event.starts_with("Premium_item ");
        });
        return events;
    }
};

} // namespace brisfolk
