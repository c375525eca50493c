#pragma once

#include "core/view/standins/AdvertCard.h"
#include "core/view/standins/StoreSheet.h"

namespace brisfolk {

/// Opens the windows of the local stand-ins on top of the stage.
class StandInViews : public StandInScreens {
public:
    explicit StandInViews(Stage& stage) : stage(stage) {}

    void askToBuy(const StoreOffer& offer, Answer bought) override {
        stage.add<StoreSheet>(stage, offer, std::move(bought));
    }

    void playAdvert(bool mustWatch, Answer watchedToTheEnd) override {
        stage.add<AdvertCard>(stage, mustWatch, std::move(watchedToTheEnd));
    }

private:
    Stage& stage;
};

} // namespace brisfolk
