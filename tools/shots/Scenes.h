#pragma once

#include "support/game/GameHarness.h"

#include <filesystem>

namespace brisfolk {

/// Starts games and takes their pictures, in one language and one window size.
class Studio {
public:
    Studio(std::filesystem::path folder, std::string language, WindowSize size)
        : folder(std::move(folder)), language(std::move(language)), size(size) {}

    /// Ends the last game and starts another.
    GameHarness& start(const Json& record) { return startWith({.record = record}); }
    GameHarness& startWith(GameSetup setup);
    /// Writes the frame as `<name>-<language>.png`.
    void shoot(const std::string& name) { shoot(name, *running); }
    void shoot(const std::string& name, StageHarness& machine);

private:
    std::filesystem::path folder;
    std::string language;
    WindowSize size;
    std::optional<GameHarness> running;
};

/// A part of the game to take pictures of. Each scene file defines some, as constants:
///
///     const Scene BANK("bank", [](Studio& studio) { ... });
struct Scene {
    using Script = void (*)(Studio&);

    Scene(std::string_view name, Script script) : name(name), script(script) { all().push_back(this); }

    static std::vector<const Scene*>& all();

    std::string_view name;
    Script script;
};

} // namespace brisfolk
