/*
 * Sets up a game on a random machine and carries it through restarts. The constructor throws the
 * dice for what lasts, and start then builds the harness and, for scripted services, the far side
 * that answers it. A restart keeps the disk, the kind of services and the folder, while plugIn
 * throws anew for the camera and the time server.
 */
#include "support/game/monkey/Habitat.h"

#include "platform/services/local/LocalServices.h"
#include "support/ScriptedCameras.h"

namespace brisfolk {
namespace {

constexpr WindowSize SIZES[] = {{480, 854}, {480, 640}, {360, 840}};

struct FirstSave {
    const char* name;
    Json record;
};

FirstSave chooseSave(Dice& dice) {
    // The progress lies between 2 and 15.
    const Json midTutorial{{"progress", 2 + dice.below(14)}, {"cash", 20'000}};
    const FirstSave saves[] = {
        {"an empty folder", nullptr},
        {"a tutorial under way", Saves::settled(midTutorial)},
        {"a settled life", Saves::settled()},
        {"an heir", Saves::settled({{"cash", 1e9}, {"credits", 50'000}, {"xp", 40'000}})},
        {"a late life", Saves::late()},
        {"a late life", Saves::late({{"cash", 1e12}, {"credits", 50'000}})},
        {"a life near ruin", Saves::late({{"cash", -1e5}, {"investments", {0, 0, 0, 0, 0, 0, 0, 0}}})},
    };
    return dice.pick(saves);
}

} // namespace

Habitat::Habitat(Dice& dice) : dice(dice) {
    using enum Services;
    // Repeated entries are weights: two in five for local, two in five for scripted and one in
    // five for none.
    static constexpr std::pair<Services, const char*> KINDS[] = {
        {LOCAL, "local"}, {LOCAL, "local"}, {SCRIPTED, "scripted"}, {SCRIPTED, "scripted"}, {NONE, "no"}};
    const auto [kind, kindName] = dice.pick(KINDS);
    // This has to be set before start, which reads it, as does plugIn.
    services = kind;
    const FirstSave save = chooseSave(dice);
    _description = std::string(save.name) + ", " + kindName + " services";
    start({.record = save.record,
           .language = dice.oneIn(2) ? "en" : "pl",
           .services = services == SCRIPTED,
           .machine = {.size = dice.pick(SIZES), .seed = dice.below(1'000'000)}});
}

void Habitat::restart(double seconds, const std::function<void(MemoryDisk&)>& meanwhile) {
    // The next setup is taken from the running game, so it must come first. The far side holds a
    // reference to the harness and therefore goes before it. The disk lives on in the setup, and
    // can be changed while no game runs.
    GameSetup next = app().later(seconds);
    farSide.reset();
    _app.reset();
    meanwhile(*next.machine.disk);
    start(std::move(next));
}

void Habitat::tend() {
    app().system.traced.clear();
    if (!farSide)
        return;
    farSide->listen();
    app().analyticsLog->takeCalls();
}

void Habitat::start(GameSetup setup) {
    // Bound again for every start, so the setup of a restart gets the hook as well.
    setup.beforeBoot = std::bind_front(&Habitat::plugIn, this);
    _app.emplace(std::move(setup));
    if (services == Services::SCRIPTED)
        farSide.emplace(app(), dice);
}

void Habitat::plugIn(StageHarness& machine) {
    if (services == Services::LOCAL)
        installLocalServices(folder.path);
    // Three starts in four have a camera, and one in eight gets one of the scripted answers below.
    if (!dice.oneIn(4))
        installDevice<Cameras, ScriptedCameras>().picture = Bitmap(160, 96, {170, 150, 130, 255});
    if (dice.oneIn(8)) {
        const ScriptedHttp::Answer moods[] = {{std::nullopt, 3000}, {"<html>"}, {"0"}, {"2147483647"}};
        machine.http.scripted = {dice.pick(moods)};
    }
}

} // namespace brisfolk
