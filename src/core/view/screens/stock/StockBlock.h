#pragma once

#include "core/utils/GameSprite.h"
#include "core/view/ui/components/Checkbox.h"
#include "core/view/ui/components/PurchaseSlider.h"

namespace brisfolk {

/// The row of a share that can be traded. With its "Max" box ticked a tap trades all that it can; otherwise
/// it opens a slider over the row, and the next tap confirms. Unlike other rows it has a container of its
/// own, so that the slider can lie above its texts and below its buttons.
class StockBlock : public GameSprite {
public:
    static constexpr int DEFAULT_HEIGHT = 240;

    static constexpr EventType<> SELECTOR_OPENED{"selectorOpened"};
    static constexpr EventType<> SELECTOR_CLOSED{"selectorClosed"};

    explicit StockBlock(int id);

    void closeSelector();

private:
    void addChartControls();
    void addTradeButtons();
    void updateButtons();
    void updateHoldingBar(double seconds);
    void onMarketUpdate();
    void onHoldingChanged();

    void onBuy();
    void onSell();
    void openAmountSelector(TransactionType type);
    void confirmAmount();

    double holding() const;
    bool limitReached() const;

    int id;
    /// Of the buy button: the price of one share.
    Requirements requirements;

    DisplayObject* holdingBar = nullptr;
    Checkbox* maxBox = nullptr;
    /// Holds the three buttons, above the slider.
    Sprite* buttons = nullptr;
    ExtButton* buyBtn = nullptr;
    ExtButton* sellBtn = nullptr;
    ExtButton* cancelBtn = nullptr;
    DisplayObject* helpIcon = nullptr;
    PurchaseSlider* selector = nullptr;
};

} // namespace brisfolk
