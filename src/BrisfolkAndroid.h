#pragma once

#include "GameBoot.h"

namespace brisfolk {

/// The application: the last link of the boot chain. It hands the facade its proxies, and pauses the game
/// while it is in the background. Make one when the devices and the stage exist, and keep it until the end.
class BrisfolkAndroid : public GameBoot {
public:
    explicit BrisfolkAndroid(Stage& stage);

private:
    void onAssetsReady() override;
    void onDeactivate();
    void onActivate();
};

} // namespace brisfolk
