/*
 * Carries one life from its start to its replacement. `prepare` builds the life and its views, and
 * `start` loads the record and takes one of three ways: a new avatar, a returning player or a
 * bankruptcy. A new career and a reload both end in `restart`, which clears the old life away and
 * runs those two steps again. `hold` and `unhold` enclose a stay in the background, stopping the
 * economy tick and settling the absence afterwards. The accessors at the end reach into the
 * current life, so they need `prepare` to have run.
 */
#include "core/Game.h"

#include "api/Quibro.h"
#include "api/proxy/GemLedger.h"
#include "api/proxy/NotificationsProxy.h"
#include "api/proxy/PaymentsProxy.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/managers/Sounds.h"
#include "core/managers/progress/Progress.h"
#include "core/shell/Career.h"
#include "core/shell/Life.h"
#include "core/shell/RootView.h"
#include "core/shell/ShellProgressViews.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/map/Map.h"
#include "core/view/popups/AvatarCreationPopup.h"
#include "core/view/ui/TopBar.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Arithmetic.h"

namespace brisfolk {
namespace {

/// In seconds: a shorter absence brings no income, and a longer one a lottery ticket.
constexpr double SHORTEST_PAID_ABSENCE = 60;
constexpr double LONG_ABSENCE = 3 * 24 * 3600;

// An absence that is long enough is paid in full: 59 seconds give 0, 60 give 60.
double paidSeconds(double absence) {
    return absence < SHORTEST_PAID_ABSENCE ? 0 : absence;
}

/// Before anything of the start can be heard: the avatar's popup and the map's first notifications obey the
/// switches too.
void readAudioSwitches() {
    // `AUDIO_SET` marks that the defaults were written once. On later starts it is on, and the
    // player's own choice of music and sounds stays.
    if (!LocalSettings::isOn(LocalSettings::AUDIO_SET))
        for (const auto& setting : {LocalSettings::AUDIO_SET, LocalSettings::MUSIC, LocalSettings::SOUNDS})
            LocalSettings::setproperty(setting, true);
    Sounds::loadPreferences();
}

} // namespace

Game::Game(Stage& stage) : stage(stage), progressViews(std::make_unique<ShellProgressViews>()) {
    // The sink may be called at a later time, so it checks that the game still exists and answers
    // false if not.
    GemLedger::setSink([self = Ref(*this)](int gems) { return self && self->creditPaidGems(gems); });
}

Game::~Game() = default;

void Game::prepare() {
    Texts::loadDefaultLanguage();
    life = std::make_unique<Life>();
    // The view is a child of the game and this pointer only refers to it, so each `prepare` has to
    // set it anew.
    view = &add<RootView>(
        RootView::Requests{std::bind_front(&Game::startNewCareer, this), [this] { reload(); }});
    stage.setColor(Style::COLOR_BG_DARK);

    life->addListener(life->player, Player::TICK, [this] { view->map().tick(); });
    life->addListener(stage, InputEvent::KEY_DOWN, [this] { view->closeScreen(); });
    analytics().setScreen("Map");
}

void Game::start() {
    // Taken before anything below can save the record and so move the save time.
    const double lastSeen = Quibro::data().saveTime();
    life->load(*progressViews);
    readAudioSwitches();
    const bool returning = player().data().sex != Sex::NONE;
    // Without server time the absence counts as 0, which brings neither offline income nor the
    // ticket. The same holds for a new player.
    const double offlineSeconds =
        returning && Quibro::data().hasServerTime() ? clock().getSecondsSince(lastSeen) : 0;

    // A bankrupt player gets the bars and nothing further: no theme, no ticket, no purchases. On
    // the first start `inited` then stays false, so `hold` does nothing.
    if (!returning)
        askForAvatar();
    else if (!welcomeBack(offlineSeconds))
        return view->startBars();

    view->startBars();
    view->showLocationSwitch();
    Sounds::playTheme(Sounds::THEME_TOWN, true);
    inited = true;

    if (offlineSeconds > LONG_ABSENCE) {
        // The namespace is spelled out because inside this class `add` means adding a child view.
        player().setAndChange({}, {brisfolk::add(&Data::lotteries, 1)});
        progress().freeLottery();
    }
    collectPendingPurchases();
    // The window may have been minimised while the game was starting.
    if (!application().rendering)
        hold();
}

// Returns at once, and `start` runs on to its end behind the popup. The history and the map wait
// for `onAvatarMade`, and the timer for `onIntroClosed`.
void Game::askForAvatar() {
    player().setAndChange({set(&Data::cash, 0)});
    view->showPopup<AvatarCreationPopup>(life->guard([this] { onAvatarMade(); }));
}

void Game::onAvatarMade() {
    // The avatar is born now, however long it took to make, and with it its saved record.
    Quibro::data().restartInitTime();
    // Has to follow the restart of the init time, which it copies.
    clock().setCareerStart(Quibro::data().initTime());
    player().save();
    life->history.emplace();
    view->map().start();
    // A life that begins past the first tutorial step skips the intro text.
    if (player().data().progress != Progress::GET_FIRST_JOB)
        return onIntroClosed();
    view->markElement({.target = {0, 200},
                       .radius = 0,
                       .pulse = false,
                       .text = Texts::INSTRUCTION_INTRO,
                       .closeOnTap = true,
                       .closeCallback = [this] { onIntroClosed(); },
                       .ceneterText = true});
}

void Game::onIntroClosed() {
    // Cash is set back and the run time restarted, so that the minutes spent on the avatar and the
    // intro earn nothing. The record restarts after the clock, because its readings are moments of
    // that run time.
    player().setAndChange({set(&Data::cash, 0)});
    clock().resetRunTime();
    player().data().restartRunTime();
    view->topBar().refreshPassiveIncomeCounter();
    player().startTimer();
    progress().start();
}

bool Game::welcomeBack(double offlineSeconds) {
    life->history.emplace();
    // Only income has the minimum of a minute: after 30 seconds away the player gets no dollars,
    // but energy for all 30.
    player().setOfflineIncome(paidSeconds(offlineSeconds));
    player().setOfflineRegeneration(offlineSeconds);

    // The limit is a signed amount: with a limit of -1000, assets of -1200 mean bankruptcy. The
    // map and the progress are then not started, and the false answer makes `start` stop early.
    if (player().getAssetsValue() < player().getMaxDebt()) {
        const double age = estimateBankruptcyAge();
        player().stopTimer();
        life->history->setBankruptcy(player().getMaxDebt(), age);
        view->offerNewCareer(age);
        return false;
    }
    view->map().start();
    progress().start();
    return true;
}

// Also the handler of `READY`: a call that finds the payments not ready subscribes, and the one
// that finds them ready unsubscribes before it checks the purchases.
void Game::collectPendingPurchases() {
    GemLedger::deliver();
    PaymentsProxy* payments = Quibro::payments();
    if (!payments)
        return;
    if (payments->active && payments->ready) {
        removeListener(*payments, PaymentsProxy::READY, &Game::collectPendingPurchases);
        payments->checkPurchases();
    } else {
        addListener(*payments, PaymentsProxy::READY, &Game::collectPendingPurchases);
    }
}

bool Game::creditPaidGems(int gems) {
    // Gems can arrive before there is a life with a clock to credit them to; false tells the
    // caller that they were not added.
    if (!life || !life->clock)
        return false;
    player().setAndChange({}, {brisfolk::add(&Data::credits, gems)});
    return true;
}

void Game::startNewCareer(bool startTutorial, bool restartChallenges) {
    endCareer(startTutorial, restartChallenges);
    restart();
    // After `restart` the accessors lead to the new life, so the generation and the age sent are
    // those of its record.
    analytics().track(Analytics::CATEGORY_PROGRESS, {{"type", Analytics::PROGRESS_RESTART},
                                                     {"value", player().data().generation},
                                                     {"age", toInt32(clock().getAvatarTime())}});
}

void Game::reload() {
    // What has accrued since cash was last saved would otherwise be lost with the player.
    player().save(true);
    restart();
}

void Game::restart() {
    if (Quibro::notifications())
        Quibro::notifications()->cancelAll();
    // The views go before the life that they show. From here until `prepare` has run, `view` must
    // not be used.
    removeChildren();
    retire(std::move(life));
    prepare();
    start();
}

void Game::hold() {
    // A second call must not overwrite `pausedAt` and `timerActive`, as the timer is already
    // stopped by then.
    if (isHold || !inited)
        return;
    isHold = true;
    pausedAt = clock().getCurrentTime();
    player().save(true);
    Quibro::data().holdSaveTime(true);
    // Noted before the timer is stopped, since `unhold` decides by it.
    timerActive = player().isTimerActive();
    player().stopTimer();
}

void Game::unhold() {
    // Clears the flag and leaves if no pause was in force, as after a `hold` that was refused.
    if (!std::exchange(isHold, false))
        return;
    Quibro::data().holdSaveTime(false);
    player().data().load(Quibro::data().getData());
    player().dataLoaded();
    // With the tick off at the pause, as during the intro, the absence brings nothing and the
    // timer stays off.
    if (!timerActive)
        return;
    // Here the minimum covers energy as well: 30 seconds bring neither, 90 bring 90 seconds of
    // both.
    const double seconds = paidSeconds(clock().getSecondsSince(pausedAt));
    player().startTimer();
    player().setOfflineIncome(seconds);
    player().setOfflineRegeneration(seconds);
}

Player& Game::player() {
    return life->player;
}

Clock& Game::clock() {
    return life->clock.value();
}

JobsAndEducation& Game::jobsAndEducation() {
    return life->jobsAndEducation.value();
}

StockExchange& Game::market() {
    return life->market.value();
}

ProgressManager& Game::progress() {
    return life->progress.value();
}

// Null until the avatar is made or a returning player is welcomed, so callers have to check. The
// pointer lasts no longer than the life.
History* Game::history() {
    return life->history ? &*life->history : nullptr;
}

} // namespace brisfolk
