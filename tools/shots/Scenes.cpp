/*
 * Starts the studio's games and keeps the list of scenes.
 */
#include "Scenes.h"

namespace brisfolk {

GameHarness& Studio::startWith(GameSetup setup) {
    setup.language = language;
    setup.machine.size = size;
    running.reset();
    return running.emplace(std::move(setup));
}

void Studio::shoot(const std::string& name, StageHarness& machine) {
    machine.screenshot(folder / (name + "-" + language + ".png"));
}

std::vector<const Scene*>& Scene::all() {
    // Made on first use, so scenes can register from any file, whatever order their constants are
    // built in.
    static std::vector<const Scene*> scenes;
    return scenes;
}

} // namespace brisfolk
