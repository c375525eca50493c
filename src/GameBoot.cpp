/*
 * Brings the game from a bare stage to a running root object. The constructor fixes the canvas,
 * starts preparing the assets and puts the root and the splash on the stage. When the assets are
 * complete, the root is scaled and prepared and the API initialised; when that is done, the root
 * starts and the splash leaves. Status lines go to the console and, while there is a splash, to it
 * too.
 */
#include "GameBoot.h"

#include "DisplayStats.h"
#include "Splash.h"
#include "api/Console.h"
#include "core/Game.h"
#include "core/utils/Assets.h"
#include "core/view/standins/StandInViews.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/services/CrashReporter.h"

namespace brisfolk {

GameBoot::GameBoot(Stage& stage) : stage(stage) {
    if (auto* reporter = optionalDevice<CrashReporter>(); reporter && Quibro::isMobile())
        reporter->start(BuildSettings::CRASH_REPORT_KEY, Game::VERSION);
    installDevice<StandInScreens, StandInViews>(stage);
    // Comes before the game and the splash are made, since it sets the canvas measures, and the
    // DEBUG flag that is read below.
    fixCanvas();

    // The library is the longest part of the start, so its threads go first.
    addListener(assets(), Assets::COMPLETE, &GameBoot::onAssetsComplete);
    assets().prepare();

    _root = &stage.add<Game>(stage);
    splash = stage.add<Splash>();
    log("Launching game...");
    if (Game::DEBUG)
        stage.add<DisplayStats>(stage);
    log("Loading assets...");
}

GameBoot::~GameBoot() {
    stage.removeChildren();
    destroyRetired();
}

void GameBoot::fixCanvas() {
    const double width = stage.stageWidth();
    // A stage of 1080 x 1920 with a canvas width of 480 gives a height of 853, cut from 853.3, and
    // a scale of 2.25.
    Game::HEIGHT = toInt32(stage.stageHeight() * Game::WIDTH / width);
    Game::SCALE = width / Game::WIDTH;
    Game::SCALE_MULTIPLIER = 1 / Game::SCALE;
    Game::DEBUG = device<System>().isDebugger();
}

void GameBoot::onAssetsComplete() {
    removeListener(assets(), Assets::COMPLETE, &GameBoot::onAssetsComplete);
    Console::log("GameBoot",
                 "The Brisfolk " + std::string(Game::VERSION) + ", canvas 480x" +
                     std::to_string(Game::HEIGHT) + ", viewport " + std::to_string(Game::VIEWPORT_HEIGHT()) +
                     ", stage " + std::to_string(stage.stageWidth()) + "x" +
                     std::to_string(stage.stageHeight()) + ", scale " + std::to_string(Game::SCALE));
    log("App ready");
    root().setScale(Game::SCALE);
    root().prepare();
    onAssetsReady();
}

// An override must call initQuibroApi as well, since its completion is what starts the root.
void GameBoot::onAssetsReady() {
    initQuibroApi(statusWriter());
}

void GameBoot::onQuibroInitComplete() {
    root().start();
    if (splash)
        splash->leave();
}

Quibro::Log GameBoot::statusWriter() {
    return [this](const std::string& msg) { log(msg); };
}

void GameBoot::log(const std::string& msg) {
    Console::log("GameBoot", msg);
    if (splash)
        splash->setStatus(msg);
}

} // namespace brisfolk
