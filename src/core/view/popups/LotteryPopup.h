#pragma once

#include "core/managers/Lottery.h"
#include "core/view/popups/Popup.h"

#include <array>

namespace brisfolk {

class ScratchField;

/// One scratch card. The first touch on a field chooses it, pays for the card, with a free ticket or else
/// with gems, and wins its prize; a second later the field uncovers and the prize is told, also if the popup
/// has been closed meanwhile.
class LotteryPopup : public Popup {
public:
    LotteryPopup();

    /// Opens a card. A player who cannot pay for one gets the gem shop, and the card as soon as the gems
    /// suffice; `afterPurchase` runs just before that.
    static void offerCard(Callback afterPurchase = {});

    void onShown() override;

private:
    void onTouch(const Touch& touch);
    void choose(std::size_t index);
    void dealPrizes(std::size_t chosen);
    void showResult(const Prize& prize);

    ExtTextField* descTF;
    std::array<ScratchField*, Lottery::PRIZES_NUM> fields;
    /// Once a field is chosen, in the order of the fields.
    std::vector<Prize> prizes = Lottery::getPrizeSet();
    ScratchField* selectedField = nullptr;
};

} // namespace brisfolk
