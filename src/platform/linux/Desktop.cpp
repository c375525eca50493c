/*
 * Installs the devices and then drives the game from one loop, which runs a frame when it is due,
 * waits for the next one or for an event, and hands out the events. The frame loop calls back into
 * `draw` to show the stage.
 */
#include "platform/linux/Desktop.h"

#include "platform/graphics/Rasterizer.h"
#include "platform/linux/DesktopServices.h"
#include "platform/linux/audio/SdlAudio.h"
#include "platform/linux/graphics/GraphicsDevices.h"
#include "platform/linux/net/CurlHttp.h"
#include "platform/linux/storage/SqliteStorage.h"
#include "platform/linux/system/LinuxSystem.h"
#include "platform/linux/system/MachineRandom.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Embedded.h"

#include <csignal>

namespace brisfolk {
namespace {

constexpr std::string_view ICON = "art/splash/window_icon.svg";
constexpr int ICON_PIXELS = 96;

} // namespace

Desktop::Desktop(const Options& options) : dataFolder(options.dataDir), window(options.size) {
    // A broken connection or a file that may not grow is a failed write, and not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // The icon is drawn by the Rasterizer device, so the devices come first.
    installDevices(options);
    window.setIcon(device<Rasterizer>().rasterize(embeddedFile(ICON), ICON_PIXELS, ICON_PIXELS));
}

Desktop::~Desktop() {
    // Members are destroyed after this body, so the renderer, the window and the data folder still
    // exist here.
    _stage.end();
    destroyRetired();
}

void Desktop::installDevices(const Options& options) {
    installDevice<System, LinuxSystem>(options.debug);
    installDevice<RandomSource, MachineRandom>();
    installDevice<Storage, SqliteStorage>(dataFolder.path());
    installDevice<Http, CurlHttp>(options.timeServer);
    installGraphicsDevices();
    installDevice<Audio, SdlAudio>();
    installServices(options, dataFolder.path());
}

void Desktop::run() {
    while (!events.quitRequested()) {
        if (const auto due = loop.nextFrameDue(); due && *due <= runTimer())
            loop.runFrame();
        // Asked again, since the frame that just ran may have changed the answer.
        const auto due = loop.nextFrameDue();
        events.wait(due ? std::optional(*due - runTimer()) : std::nullopt);
        // Checked before the events are handed out, so that they meet a clock that has caught up.
        if (clock.hasSlept())
            passMachineSleep();
        events.dispatchWaiting();
    }
    loop.deactivate();
    application().dispatchEvent(Application::EXITING);
}

void Desktop::draw(bool redrawRequested) {
    // `render` stands first because || would otherwise skip it when a redraw is requested.
    if (renderer.render(_stage) || redrawRequested)
        window.present();
}

void Desktop::passMachineSleep() {
    // A loop that was inactive before the sleep stays so.
    const bool wasActive = loop.active();
    loop.deactivate();
    clock.catchUp();
    if (wasActive)
        loop.activate();
}

} // namespace brisfolk
