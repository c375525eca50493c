/*
 * Compares the player's cash or gems with a price and, on a shortfall, prompts the player; a
 * balance equal to the price is enough, and nothing is spent here.
 */
#include "core/view/ui/Payment.h"

#include "core/Player.h"
#include "core/view/Shell.h"
#include "core/view/popups/PurchasePremiumCurrencyPopup.h"
#include "core/view/ui/TopBar.h"

namespace brisfolk {

bool requireCash(double price) {
    if (player().data().cash() >= price)
        return true;
    shell().topBar().flashCash();
    return false;
}

bool requireGems(int price, std::string_view callerTag) {
    if (player().data().credits >= price)
        return true;
    shell().showPopup<PurchasePremiumCurrencyPopup>(callerTag);
    return false;
}

} // namespace brisfolk
