#pragma once

#include "platform/display/FrameLoop.h"
#include "platform/display/Renderer.h"
#include "platform/linux/window/WindowSize.h"
#include "support/FakeDevices.h"
#include "support/MemoryStorage.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedHttp.h"
#include "support/Sightings.h"

#include <filesystem>

namespace brisfolk {

struct HarnessSetup {
    WindowSize size{480, 854};
    std::uint64_t seed = 1;
    /// Hand in that of an earlier harness to start the game again.
    std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>();
};

/// A whole process on hand-driven devices: the real stage and frame loop, touched as a finger would, and
/// drawn only when a picture is asked for. Only one may exist at a time, and its end is a kill: nothing is
/// flushed.
///
/// Times are milliseconds. Points are logical units, 480 across the stage. What cannot be done, such as
/// tapping a text that is not there, throws `std::runtime_error`.
class StageHarness {
    /// First to come and last to go.
    ProcessGuard processGuard;

public:
    explicit StageHarness(const HarnessSetup& setup = {});
    ~StageHarness();

    /// Runs every frame that falls due, as the player's window would.
    void advance(double milliseconds);
    /// Lets hours or days go by with only one frame to each `step`. Timers skip the beats that they miss.
    void fastForward(double milliseconds, double step = 60'000);
    /// Minimises the window, and restores it so much later.
    void leaveFor(double milliseconds);

    /// Each gesture ends with one frame.
    void press(Point at);
    void moveFinger(Point to);
    void release();
    void tap(Point at);
    void hold(Point at, double milliseconds);
    /// The finger rests before it lifts, so that nothing is thrown.
    void drag(Point from, Point to);
    /// The finger lifts at full speed.
    void swipe(Point from, Point to, double milliseconds = 100);
    void turnWheel(Point at, double notches);
    void pressKey(Key key);

    /// These know only what a player can see (see `sightings`), topmost first; `index` counts from there.
    std::vector<Sighting> findText(std::string_view text);
    std::vector<Sighting> findImage(std::string_view textureName);
    template <class T>
    std::vector<T*> findAll();
    bool showsText(std::string_view text) { return !findText(text).empty(); }
    bool showsImage(std::string_view textureName) { return !findImage(textureName).empty(); }
    std::vector<std::string> visibleTexts();

    Point whereIsText(std::string_view text, std::size_t index = 0);
    Point whereIsImage(std::string_view textureName, std::size_t index = 0);
    Point whereIs(const DisplayObject& object);

    /// The tap goes to whatever lies on top at that place.
    void tapText(std::string_view text, std::size_t index = 0) { tap(whereIsText(text, index)); }
    void tapImage(std::string_view textureName, std::size_t index = 0) {
        tap(whereIsImage(textureName, index));
    }
    void tap(const DisplayObject& object) { tap(whereIs(object)); }

    /// The stage as it is now, in device pixels.
    Bitmap picture();
    /// Makes the file's folder if it is missing.
    void screenshot(const std::filesystem::path& png);

    /// Device pixels to the logical unit.
    double scale() const { return stage.stageWidth() / 480.0; }

    HandClock& time = installDevice<TimeSource, HandClock>();
    FakeSystem& system = installDevice<System, FakeSystem>();
    ScriptedHttp& http = installDevice<Http, ScriptedHttp>();
    RecordingAudio& audio = installDevice<Audio, RecordingAudio>();
    SeededRandom& chance;
    MemoryStorage& storage;
    Stage stage;
    Renderer renderer;
    FrameLoop loop{stage, [this](bool) { ++framesDrawn; }};
    /// How many frames the player's window would have drawn.
    int framesDrawn = 0;

private:
    void nextFrame();
    void slideFinger(Point to, double milliseconds);
    Point toPixels(Point logical) const { return {logical.x * scale(), logical.y * scale()}; }
    Point pick(const std::vector<Sighting>& found, std::size_t index, const std::string& what);

    Point finger;
};

template <class T>
std::vector<T*> StageHarness::findAll() {
    std::vector<T*> all;
    const auto isT = [](const DisplayObject& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    for (const Sighting& sighting : sightings(stage, isT))
        all.push_back(dynamic_cast<T*>(sighting.object));
    return all;
}

} // namespace brisfolk
