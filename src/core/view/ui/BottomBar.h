#pragma once

#include "core/utils/GameSprite.h"

namespace brisfolk {

class ButtonBadge;
class EnergyGauge;
class ExtTextField;
class RefillOptions;
class RoundButton;
class WorkButton;

/// The strip along the bottom of the canvas where the player works for cash: the work button in its ring of
/// energy, between the lottery and the extra cash. The tutorial brings them into view one by one. The
/// buttons' centres lie on the bar's y.
class BottomBar : public GameSprite {
public:
    enum State { ONTOP, HIDDEN, SHOWING, HIDING };

    BottomBar();

    /// Shows the record as it is, without animation.
    void start();

    /// Only the root object, which slides the bar, writes it.
    State state = ONTOP;

private:
    void listen();
    void updateTimejumpLabel();

    void onWorkBtn();
    void onTimejumpBtn();

    void onProgress(bool animated);
    void introduceWorkButton();
    void introduceGauge();
    void awaitShop(bool animated);

    DisplayObject* background;
    WorkButton* workBtn;
    EnergyGauge* gauge;
    RoundButton* lotteryBtn;
    ButtonBadge* lotteryBadge;
    RoundButton* timejumpBtn;
    ButtonBadge* timejumpBadge;
    ExtTextField* timejumpTF;
    RefillOptions* refillOptions;
    Subscription shopVisit;
};

} // namespace brisfolk
