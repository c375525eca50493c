/*
 * Prepares the devices, boots the game on them and drives its screens. The constructor's order
 * matters: clock, language, services and saved record are in place before `boot` creates the
 * application, and `beforeBoot` comes last so that it can still change them. `later` copies the
 * setup with its shared disk, which lets a next harness carry on from this one's data.
 */
#include "support/game/GameHarness.h"

#include "api/Utils.h"
#include "core/utils/Assets.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/TopBar.h"
#include "platform/net/BuiltInTime.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {
namespace {

/// What the bottom bar covers of a page.
constexpr double BOTTOM_BAR_REACH = 170;

} // namespace

GameHarness::GameHarness(GameSetup given) : StageHarness(given.machine), setup(std::move(given)) {
    // `now` is in seconds counted from TIME_SERVER_EPOCH, so the epoch is added before the sum
    // becomes milliseconds.
    time.wallClockAtStart = (setup.now + TIME_SERVER_EPOCH) * 1000;
    system.languageCode = setup.language;
    system.architecture = "ARM";
    if (setup.services)
        installServices();
    if (!setup.record.is_null())
        Saves::store(storage, setup.record);
    if (setup.beforeBoot)
        setup.beforeBoot(*this);
    boot();
}

void GameHarness::installServices() {
    store = &installDevice<BillingService, ScriptedStore>();
    videos = &installDevice<RewardedNetwork, ScriptedVideos>();
    interstitials = &installDevice<InterstitialNetwork, ScriptedInterstitials>();
    gameService = &installDevice<GameService, ScriptedGameService>();
    notifications = &installDevice<NotificationService, ScriptedNotifications>();
    analyticsLog = &installDevice<AnalyticsService, ScriptedAnalytics>();
}

void GameHarness::boot() {
    application.emplace(stage);
    // The pictures are made on real threads. The hand-driven clock waits for them, so that every run repeats.
    assets().finish();
    // Each call runs a single frame, since 20 ms is less than the default step.
    while (!Quibro::isInited())
        fastForward(20);
    settle();
}

void GameHarness::open(BuildingId building, int section) {
    if (building == BuildingId::SETTINGS) {
        shell().topBar().tryExpand();
        // Sections count from 1 here and from 0 in the screen: 2 scrolls to index 1, and 0 does
        // not scroll.
        if (section != 0)
            shell().currentScreen()->scrollToSection(section - 1);
    } else {
        shell().openScreen({building, section});
    }
    settle();
}

void GameHarness::closeScreen() {
    pressKey(Key::BACK);
    settle();
}

BuildingId GameHarness::openBuilding() const {
    return shell().currentScreen() ? shell().currentScreen()->building() : BuildingId::NONE;
}

void GameHarness::scrollTo(std::string_view text) {
    const auto inReach = [&] {
        // `whereIsText` throws for a text that is not in sight, so `showsText` has to be asked
        // first.
        return showsText(text) && whereIsText(text).y < GameContext::HEIGHT - BOTTOM_BAR_REACH;
    };
    const auto turn = [&](double notches) {
        turnWheel({240, 300}, notches);
        advance(300);
    };
    if (!inReach())
        turn(-1000);
    // The limit of 60 turns ends the search for a text that never comes into reach.
    for (int turns = 0; turns < 60 && !inReach(); ++turns)
        turn(2);
    // The point is not used: the call is here to throw when the text is still hidden.
    whereIsText(text);
}

void GameHarness::tapInRow(std::string_view rowText, std::string_view label) {
    scrollTo(rowText);
    // A row's button stands a little below its title.
    const double y = whereIsText(rowText).y + 10;
    // Only heights are compared. With the title at 300, `y` is 310, and of labels at 250 and 330
    // the second wins, being 20 away instead of 60.
    Point nearest = whereIsText(label);
    for (std::size_t i = 1; i < findText(label).size(); ++i)
        if (const Point other = whereIsText(label, i); std::abs(other.y - y) < std::abs(nearest.y - y))
            nearest = other;
    tap(nearest);
}

bool GameHarness::showsTextWith(std::string_view part) {
    return std::ranges::any_of(
        visibleTexts(), [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

GameSetup GameHarness::later(double seconds) const {
    GameSetup next = setup;
    // A null record leaves the disk alone, so the next start reads what this game has saved
    // instead of the first record.
    next.record = nullptr;
    next.beforeBoot = nullptr;
    // The clock's milliseconds become seconds: a start at 1000, 5000 ms of play and 60 seconds
    // away give 1065.
    next.now = setup.now + time.elapsed / 1000 + seconds;
    ++next.machine.seed;
    return next;
}

Json GameHarness::savedRecord() const {
    const Json text = storage.disk->read(std::string(Quibro::GAME_NAME), std::string(DataProxy::RECORD_KEY));
    return api::Utils::transformSecureStringToObj(text.get<std::string>());
}

} // namespace brisfolk
