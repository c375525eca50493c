#pragma once

#include "core/view/standins/StandInWindow.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

/// What plays in place of a video advert: a picture, five seconds counted down, and a way out.
class AdvertCard : public StandInWindow {
public:
    AdvertCard(Stage& stage, bool mustWatch, StandInScreens::Answer watchedToTheEnd);

private:
    void addPoster();
    void addCountdown();
    void showTimeLeft();

    double endTime;
    DisplayObject* bar = nullptr;
    ExtTextField* countdown = nullptr;
    Timer beat{*this};
};

} // namespace brisfolk
