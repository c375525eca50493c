/*
 * Takes pictures of the top bar and of the choice of an avatar. Both scenes catch some moments
 * between two states by advancing a fixed time, and others at rest by settling. The avatar scene
 * goes through one game from start to end, so each step depends on the ones before it.
 */
#include "Scenes.h"
#include "core/view/ui/TopBar.h"
#include "platform/graphics/Rasterizer.h"
#include "support/ScriptedCameras.h"

namespace brisfolk {
namespace {

/// A sitter for the camera.
constexpr std::string_view PORTRAIT = R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="480">
    <rect width="800" height="480" fill="#789"/>
    <ellipse cx="400" cy="240" rx="100" ry="135" fill="#f8dcc8"/>
    <g fill="none" stroke="#643" stroke-width="7" stroke-linecap="round">
        <path d="M345 210q20-12 40 0M415 210q20-12 40 0M388 278q12 8 24 0M368 306q32 22 64 0"/>
        <circle cx="365" cy="231" r="5"/><circle cx="435" cy="231" r="5"/>
    </g></svg>)";

const Scene TOP_BAR("top-bar", [](Studio& studio) {
    GameHarness& app = studio.start(Saves::late());
    app.advance(13'000);
    studio.shoot("top-bar-late");
    app.tap(shell().topBar().getAvatarButtonCoords());
    // Short enough to catch the bar half open; the settling below lets it finish.
    app.advance(200);
    studio.shoot("top-bar-unfolding");
    app.settle();
    studio.shoot("top-bar-unfolded");

    // `app` stays valid: the studio builds the new game in the place of the old one, so the
    // reference now names the new game.
    studio.start(Saves::settled({{"cash", -9.99}, {"credits", 0}, {"investments", Data::Investments{}}}));
    app.open(BuildingId::EMPLOYMENT_OFFICE);
    studio.shoot("top-bar-tabs");
    shell().topBar().flashPrestige();
    // Catches the flash before it is over, which settling might not.
    app.advance(1500);
    studio.shoot("top-bar-too-little-prestige");
});

const Scene AVATAR("avatar", [](Studio& studio) {
    // Without a record the game asks for an avatar first.
    GameHarness& app = studio.start(nullptr);
    studio.shoot("avatar-male");
    app.tapImage("male_icon");
    // The other sex lies 200 to the right of the round button; further down, 200 to the left leads
    // back.
    app.tap(app.whereIsImage("round_button") + Point{200, 0});
    studio.shoot("avatar-female");
    // Must come before the scripted camera is installed, or there would be no missing camera to
    // show.
    app.tapImage("camera_icon");
    app.settle();
    studio.shoot("avatar-no-camera");
    app.tapImage("close_button");
    app.settle();

    app.tap(app.whereIsImage("round_button") - Point{200, 0});
    // Drawn at the portrait's own size, so it is not scaled.
    installDevice<Cameras, ScriptedCameras>().picture = device<Rasterizer>().rasterize(PORTRAIT, 800, 480);
    app.tapImage("camera_icon");
    app.settle();
    studio.shoot("avatar-camera");
    // Two steps follow each other here, each with its own button of the same text.
    app.tapText(Texts::BUTTON_CONTINUE);
    app.tapText(Texts::BUTTON_CONTINUE);
    studio.shoot("avatar-photo");
    app.tapText(Texts::BUTTON_SAVE);
    app.settle();
    studio.shoot("avatar-photo-saved");
});

} // namespace
} // namespace brisfolk
