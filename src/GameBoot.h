#pragma once

#include "QuibroGame.h"

namespace brisfolk {

class Game;
class Splash;
class Stage;

/// The second link of the boot chain: fixes the logical canvas, shows the splash while the pictures are
/// prepared, and then builds the root object and starts its life.
class GameBoot : public QuibroGame {
public:
    /// The stage outlives the boot.
    explicit GameBoot(Stage& stage);
    ~GameBoot() override;

protected:
    virtual void onAssetsReady();
    void onQuibroInitComplete() override;
    /// Writes the splash's status line.
    Quibro::Log statusWriter();

    Game& root() const { return *_root; }

private:
    void fixCanvas();
    void onAssetsComplete();
    void log(const std::string& msg);

    Stage& stage;
    Game* _root;
    Ref<Splash> splash;
};

} // namespace brisfolk
