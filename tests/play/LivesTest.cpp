/*
 * Follows avatars through absence, kill, bankruptcy and new careers. A test starts the game from a
 * record, moves time or taps, and often kills and reopens the game to see what was really saved.
 * Times in records are in seconds, while the calls that move a running game take milliseconds.
 * Income earned in an absence goes to the offline account and not to the cash. A new career writes
 * its inheritance before the avatar is made, so a kill at the avatar popup must find gems,
 * progress and generation in place, and credited once.
 */
#include "api/Quibro.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/Clock.h"
#include "core/utils/LocalSettings.h"
#include "core/utils/LocalStorage.h"
#include "core/utils/NumParser.h"
#include "core/view/popups/AvatarCreationPopup.h"
#include "core/view/popups/PurchasePremiumCurrencyPopup.h"
#include "platform/runtime/Application.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

// In seconds, as the record's times are; moving a running game by hours takes HOUR * 1000.
constexpr double HOUR = 3600;

/// Earns $0.06 a second, and has room for $250 in the offline account.
Json earner(Json changes = Json::object()) {
    // Replaces an energy given by the caller.
    changes["energy"] = 10.5;
    return Saves::settled(changes);
}

class Lives : public GameTest {
protected:
    void startNewCareer(bool keepChallenges, bool keepTutorial) {
        shell().offerNewCareer();
        app->settle();
        // The boxes start ticked, and a ticked box means starting over, so keeping something is
        // done by unticking it. The row comes from the question's text because both boxes share an
        // image.
        const auto untick = [&](const std::string& question) {
            app->tap({app->whereIsImage("checkbox_checked").x, app->whereIsText(question).y});
        };
        if (keepChallenges)
            untick(Texts::POPUP_RESTART_DESC_1);
        if (keepTutorial)
            untick(Texts::POPUP_RESTART_DESC_2);
        // Does not settle afterwards, so that a test can kill the game right after the tap.
        app->tapText(Texts::BUTTON_YES);
    }

    // The popup is there as long as the new life has no avatar.
    bool asksForAvatar() { return !app->findAll<AvatarCreationPopup>().empty(); }
};

TEST_F(Lives, AnAbsenceIsSettledAtTheStart) {
    // Income is $0.06 a second: 1000 seconds give $60, and 72 hours stop at the $250 the account
    // holds. Energy gains one in 20 seconds, so 1000 seconds lift it from 10 to 60, and it stops
    // at 180. An absence of 59 seconds earns no income but does add energy. The second ticket
    // takes more than 72 hours, if by one second. A save time in the future counts as no absence.
    const struct {
        double away, income, energy;
        int tickets;
    } cases[] = {
        {59, 0, 13, 1},    {1000, 60, 60, 1}, {72 * HOUR, 250, 180, 1}, {72 * HOUR + 1, 250, 180, 2},
        {-HOUR, 0, 10, 1},
    };
    for (const auto& [away, income, energy, tickets] : cases) {
        SCOPED_TRACE(away);
        start(earner({{"saveTime", Saves::NOW - away}}));
        EXPECT_NEAR(data().offlineIncome, income, 1e-6);
        EXPECT_NEAR(data().energy(), energy, 0.1);
        EXPECT_EQ(data().lotteries, tickets);
        // The notice belongs to the ticket won by the absence, so there is none for the first.
        EXPECT_EQ(std::ranges::count(game().progress().tasks(), Task::FREE_LOTTERY, &Task::type),
                  tickets - 1);
    }
}

TEST_F(Lives, WithoutServerTimeNoAbsenceIsSettled) {
    // The empty answer takes the place of the server's reply. With a time from the server, 100
    // hours would have filled the account and brought a ticket.
    startWith({.record = earner({{"saveTime", Saves::NOW - 100 * HOUR}}),
               .beforeBoot = [](StageHarness& machine) { machine.http.scripted.push_back({}); }});
    EXPECT_EQ(data().offlineIncome, 0);
    EXPECT_LT(data().energy(), 11);
    EXPECT_EQ(data().lotteries, 1);
}

TEST_F(Lives, APauseStopsTheAccrualAndIsSettledOnReturn) {
    start(earner());
    const double cash = data().cash();
    // Below a minute a pause settles nothing, energy included, whereas a start after 59 seconds
    // does add energy.
    app->leaveFor(59'000);
    EXPECT_NEAR(data().cash(), cash, 0.01);
    EXPECT_NEAR(data().energy(), 10, 0.01);
    EXPECT_EQ(data().offlineIncome, 0);

    app->leaveFor(1'000'000);
    // The $60 go to the offline account, and the cash stays as it was before the pause.
    EXPECT_NEAR(data().cash(), cash, 0.01);
    EXPECT_NEAR(data().offlineIncome, 60, 0.1);
    EXPECT_NEAR(data().energy(), 60, 1);
    EXPECT_TRUE(player().isTimerActive());
}

TEST_F(Lives, OnlyTheFirstOfTwoPausesSavesAndAReturnWithoutAPauseChangesNothing) {
    start(earner());
    app->fastForward(600'000);
    const double cash = data().cash();
    // Ten minutes have been earned since the start. A return without a pause must not load the
    // saved record, which could put the cash back.
    application().dispatchEvent(Application::ACTIVATE);
    EXPECT_NEAR(data().cash(), cash, 0.01) << "nothing was reloaded";

    // The number grows by one with a save, so it serves to count them.
    const auto saves = [] { return Quibro::data().getData()["_v"].get<int>(); };
    const int before = saves();
    application().dispatchEvent(Application::DEACTIVATE);
    application().dispatchEvent(Application::DEACTIVATE);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_NEAR(Quibro::data().getData()["cash"].get<double>(), cash, 0.01);
}

TEST_F(Lives, ASaveDuringThePauseSwallowsNoIncome) {
    for (const bool killed : {false, true}) {
        start(earner());
        app->loop.deactivate();
        app->fastForward(900'000);
        // This saves the record 900 seconds into the pause. Had the save moved the moment the
        // absence is counted from, 100 seconds and $6 would remain of the 1000 seconds and $60.
        player().setAndChange({}, {add(&Data::refills, 1)});
        app->fastForward(100'000);
        if (killed)
            killAndReopenAfter(0);
        else
            app->loop.activate();
        EXPECT_NEAR(data().offlineIncome, 60, 0.1) << killed;
        EXPECT_EQ(data().refills, 4);
    }
}

TEST_F(Lives, AKillOfAnOpenGameLosesAtMostTheLastSecondOfItsAccrual) {
    // A running penalty has the record saved every second, cash and energy untouched.
    start(earner({{"xpPenalty", 600}, {"currentPenalty", 600}}));
    app->advance(300'000);
    const double cash = data().cash();
    const double energy = data().energy();
    killAndReopenAfter(0);
    // The tolerances are one second of accrual: $0.06 of cash, and 1/20 of a point of energy.
    EXPECT_NEAR(data().cash(), cash, 0.06);
    EXPECT_NEAR(data().energy(), energy, 0.05);
}

TEST_F(Lives, APlayerBankruptAtLoadIsToldAnAgeWithinTheirLife) {
    // At -254 the avatar is $54 past the limit, and 54 / 0.03 = 1800 seconds, so it went broke 30
    // minutes ago at the age of 90 minutes. With a million of debt the same sum reaches back
    // before the birth and is held at 0. Without costs to divide by, the present age of 120
    // minutes is told.
    const struct {
        const char* why;
        Json record;
        double minutes;
    } cases[] = {
        // The limit is $200, and the costs of level 3 are $0.03 a second.
        {"half an hour ago", Saves::newcomer({{"cash", -254}, {"xp", 1000}}), 90},
        {"before they were born", Saves::newcomer({{"cash", -1e6}, {"xp", 1000}}), 0},
        {"no income to go by", Saves::newcomer({{"cash", -254}}), 120},
    };
    // Takes a copy of the case, because the birth time is written into the record.
    for (auto [why, record, minutes] : cases) {
        SCOPED_TRACE(why);
        record["initTime"] = Saves::NOW - 2 * HOUR;
        start(record);
        EXPECT_FALSE(player().isTimerActive());
        EXPECT_TRUE(app->showsTextWith("after\n" + NumParser::parseTime(minutes) + "\n"))
            << app->visibleTexts().back();
        // A tap beside the popup must not dismiss it, as its start button is needed next.
        app->tap({5, 400});
        app->settle();
        app->tapText(Texts::BUTTON_START);
        app->settle();
        EXPECT_TRUE(asksForAvatar());
    }
}

TEST_F(Lives, ABrokenLifeOpenedAgainAndAgainKeepsTheMomentItWentBroke) {
    // Broke 30 minutes after the last save. The returns come at other seconds of the avatar's minute, each
    // after an absence long enough to be paid for.
    Json record = Saves::newcomer({{"cash", -146}, {"xp", 1000}, {"saveTime", Saves::NOW - 40 * 60}});
    // The last save came at the age of 80 minutes. From -146 it takes 54 / 0.03 = 1800 seconds to
    // reach -200, so the moment is 80 + 30 = 110 minutes.
    record["initTime"] = Saves::NOW - 2 * HOUR;
    start(record);
    const std::string told = app->visibleTexts().back();
    // Reads the time of the last assets point stored for this life, which is where the end is
    // recorded.
    const auto moment = [] {
        return LocalStorage::getStore()[0]["history"]["assets"].back()["t"].get<double>();
    };
    EXPECT_NEAR(moment(), 110, 0.01);
    for (const double away : {75.3, 600.7, 3600.45}) {
        // Neither the text nor the stored moment may be worked out anew from the later time of the
        // return.
        SCOPED_TRACE(away);
        reopenAfter(away);
        EXPECT_EQ(app->visibleTexts().back(), told);
        EXPECT_NEAR(moment(), 110, 0.01);
    }
}

TEST_F(Lives, BankruptcyInPlayEndsTheLifeOnce) {
    // Thirty cents are left to the limit, which costs of $0.03 a second use up in 10 seconds; 45
    // seconds go well past it.
    start(Saves::newcomer({{"cash", -199.7}, {"xp", 1000}}));
    EXPECT_FALSE(app->showsText(Texts::POPUP_RESTART_BANKRUPT));
    app->advance(45'000);
    EXPECT_EQ(app->findText(Texts::POPUP_RESTART_BANKRUPT).size(), 1U);
    // A return from a pause normally starts the timer again, but not for a life that has ended.
    app->leaveFor(120'000);
    EXPECT_FALSE(player().isTimerActive());
}

TEST_F(Lives, WhatANewCareerInheritsSurvivesAKillAtTheAvatarPopup) {
    // The generation moves on when the tutorial is kept at progress 18 and the life is old enough:
    // two hours will do and half an hour will not. Progress 9 is not carried over even when asked
    // for. The challenges are kept or cleared regardless of the rest.
    const struct {
        bool keepChallenges, keepTutorial;
        int progress;
        double age;
        int nextProgress, nextGeneration;
    } cases[] = {
        {false, false, 18, 2 * HOUR, 0, 2}, {true, true, 18, 2 * HOUR, 18, 3},
        {true, false, 18, 2 * HOUR, 0, 2},  {false, true, 9, 2 * HOUR, 0, 2},
        {false, true, 18, HOUR / 2, 18, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Json record = Saves::settled({{"credits", 777},
                                      {"lotteries", 0},
                                      {"generation", 2},
                                      {"progress", c.progress},
                                      {"initTime", Saves::NOW - c.age},
                                      {"challenges", Challenge::allOpen()}});
        // One challenge differs from the open state, so it can be told whether the set was
        // inherited.
        record["challenges"][8][0] = 2;
        start(record);
        startNewCareer(c.keepChallenges, c.keepTutorial);
        // The second kill comes with the avatar still not made, and must neither lose the
        // inheritance nor apply it twice.
        for (int run = 0; run < 2; ++run) {
            killAndReopenAfter(10);
            EXPECT_TRUE(asksForAvatar());
            EXPECT_EQ(data().credits, 777);
            EXPECT_EQ(data().lotteries, 1);
            EXPECT_EQ(data().progress, c.nextProgress);
            EXPECT_EQ(data().generation, c.nextGeneration);
            EXPECT_EQ(data().challenges != Challenge::allOpen(), c.keepChallenges);
            EXPECT_EQ(data().salary, 0);
            // The ended life stays in the history when the generation moved on; otherwise the
            // history is emptied.
            EXPECT_EQ(LocalStorage::getStore().size(), c.nextGeneration == 3 ? 1U : 0U);
        }
    }
}

TEST_F(Lives, AKillAroundTheEndOfALifeLeavesTheOldLifeOrTheNewOneWithItsGems) {
    // A negative value means that the start button is not tapped. The others are milliseconds
    // between the tap and the kill.
    for (const double killedAt : {-1000.0, 0.0, 16.0, 300.0, 700.0, 2000.0}) {
        SCOPED_TRACE(killedAt);
        start(Saves::newcomer({{"cash", -199.7}, {"xp", 1000}, {"credits", 777}, {"generation", 2}}));
        app->advance(45'000);
        ASSERT_TRUE(app->showsText(Texts::POPUP_RESTART_BANKRUPT));
        if (killedAt >= 0) {
            app->tapText(Texts::BUTTON_START);
            app->advance(killedAt);
        }
        killAndReopenAfter(1);
        EXPECT_EQ(data().credits, 777);
        // Either life is accepted after the tap, as long as it is whole: the new one has no
        // experience and the old one still has its 1000. The gems are there in both.
        if (asksForAvatar()) {
            EXPECT_GE(killedAt, 0);
            EXPECT_EQ(data().generation, 2);
            EXPECT_EQ(data().xp, 0);
        } else {
            EXPECT_TRUE(app->showsText(Texts::POPUP_RESTART_BANKRUPT)) << "the old life, still over";
            EXPECT_EQ(data().xp, 1000);
        }
    }
}

TEST_F(Lives, GemsBoughtAroundANewCareerReachTheNextLifeOnce) {
    using Store = BillingService;
    enum When { WITH_THE_OFFER_OPEN, AT_THE_AVATAR, CUT_SHORT_AT_THE_AVATAR };
    for (const When when : {WITH_THE_OFFER_OPEN, AT_THE_AVATAR, CUT_SHORT_AT_THE_AVATAR}) {
        SCOPED_TRACE(when);
        start(Saves::settled({{"credits", 777}}));
        app->store->becomeReady();
        // Tells the game that the store holds nothing, so a unit collected later can come from
        // this purchase alone.
        app->store->dispatchEvent(Store::HELD_LISTED, {});
        shell().showPopup<PurchasePremiumCurrencyPopup>("header");
        app->settle();
        app->tapText(Texts::BUTTON_BUY);
        app->store->dispatchEvent(Store::PURCHASES_UPDATED,
                                  {.purchases = {{"a", "gems200", Purchase::State::DEFERRED}}});
        // Outlasts the thirty seconds for which a deferred purchase locks the game, so that the
        // shop can be closed.
        app->fastForward(31'000, 1000);
        app->tapImage("close_button");
        app->settle();

        if (when == WITH_THE_OFFER_OPEN) {
            shell().offerNewCareer();
            app->settle();
            // The gems reach the old life while the offer is already on screen, so the new career
            // has to read the balance at the tap and not when the offer opened.
            app->store->sell("gems200");
            app->tapText(Texts::BUTTON_YES);
        } else {
            startNewCareer(false, false);
            app->settle();
            ASSERT_TRUE(asksForAvatar());
            if (when == AT_THE_AVATAR) {
                app->store->sell("gems200");
            } else {
                // The store has the unit, and the game is killed before it is consumed.
                const Purchase unit{"b", "gems200", Purchase::State::PURCHASED};
                app->store->dispatchEvent(Store::PURCHASES_UPDATED, {.purchases = {unit}});
                killAndReopenAfter(10);
                app->store->becomeReady();
                // The store reports the same unit again because it was not consumed. It is
                // credited after this consumption, once for the two reports.
                app->store->dispatchEvent(Store::HELD_LISTED, {.purchases = {unit}});
                app->store->dispatchEvent(Store::CONSUME_SUCCEEDED);
            }
        }
        for (int run = 0; run < 2; ++run) {
            killAndReopenAfter(10);
            app->store->becomeReady();
            app->store->dispatchEvent(Store::HELD_LISTED, {});
            EXPECT_TRUE(asksForAvatar());
            // 777 + 200 = 977, and a unit credited twice would show as 1177.
            EXPECT_EQ(data().credits, 977);
        }
    }
}

TEST_F(Lives, ANewCareerWithdrawsTheNoticesOfTheEndedLife) {
    start(Saves::settled({{"eduActive", true},
                          {"eduLevel", 3},
                          {"eduReadyTime", Saves::NOW + 600},
                          {"workerSlot", 1},
                          {"workers",
                           {{{"name", "Ann"},
                             {"loss", 0.01},
                             {"income", 72},
                             {"time", 60},
                             {"readyTime", Saves::NOW + 900},
                             {"currentIncome", 500},
                             {"currentTime", 3600}}}}}));
    // Both notices have to be pending beforehand, or their absence at the end would prove nothing.
    ASSERT_TRUE(app->notifications->pending.contains(3) && app->notifications->pending.contains(5));
    startNewCareer(false, false);
    app->settle();
    // Quitting comes after the new career, so notices planned on the way out are checked too; one
    // of the two old ones among them would fail the match.
    app->quit();
    EXPECT_THAT(app->notifications->pending, testing::ElementsAre(testing::Key(7)));
}

TEST_F(Lives, AQuickRunOfTapsStartsOneNewCareer) {
    start(Saves::settled({{"generation", 2}, {"progress", 18}, {"initTime", Saves::NOW - 2 * HOUR}}));
    ASSERT_EQ(LocalStorage::getStore().size(), 1U);
    shell().offerNewCareer();
    app->settle();
    app->tap({app->whereIsImage("checkbox_checked").x, app->whereIsText(Texts::POPUP_RESTART_DESC_2).y});
    // The position is taken once, because the popup may be closing when the second and third taps
    // arrive.
    const Point yes = app->whereIsText(Texts::BUTTON_YES);
    for (int tap = 0; tap < 3; ++tap)
        app->tap(yes);
    app->settle();
    EXPECT_EQ(app->findAll<AvatarCreationPopup>().size(), 1U);
    // One step from generation 2; a tap that counted twice would move it further.
    EXPECT_EQ(data().generation, 3);
    EXPECT_EQ(LocalStorage::getStore().size(), 1U);
    EXPECT_EQ(std::ranges::count_if(app->analyticsLog->takeCalls(),
                                    [](const std::string& call) { return call.starts_with("Progress "); }),
              1);
}

TEST_F(Lives, ARestartLeavesNoLockSpotlightOrPopupAndKeepsWhatHasAccrued) {
    start(earner());
    // An hour at $0.06 a second earns $216, which the reload below must not lose.
    app->fastForward(HOUR * 1000);
    const double cash = data().cash();
    shell().offerNewCareer();
    // Puts a lock, a spotlight and a popup up together, so that the reload has to clear them at
    // once.
    shell().lock(this, "Wait");
    shell().markElement({.text = "Look", .closeOnTap = true});
    shell().reload();
    app->settle();
    for (const std::string& text : {std::string("Wait"), Texts::POPUP_TITLE_CONFIRM})
        EXPECT_FALSE(app->showsText(text));
    EXPECT_FALSE(shell().hasMark());
    EXPECT_NEAR(data().cash(), cash, 0.1);
}

TEST_F(Lives, ANewAvatarIsBornWhenItIsMadeHoweverLongThatTook) {
    start(Saves::settled(
        {{"credits", 777}, {"progress", 18}, {"generation", 2}, {"initTime", Saves::NOW - 2 * HOUR}}));
    startNewCareer(false, true);
    app->settle();
    // Three hours pass at the popup, two of them away from the game, and they must not count
    // towards the new avatar's age.
    app->leaveFor(2 * HOUR * 1000);
    app->fastForward(HOUR * 1000);
    ASSERT_TRUE(asksForAvatar());
    app->tapText(Texts::BUTTON_CONTINUE);
    app->settle();
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(asksForAvatar());
        EXPECT_LT(game().clock().getAvatarTime(), 2);
        EXPECT_EQ(data().credits, 777);
        EXPECT_EQ(data().generation, 3);
        // The new life gets its own entry beside the ended one once its avatar is made; at the
        // popup there is one entry.
        EXPECT_EQ(LocalStorage::getStore().size(), 2U);
        killAndReopenAfter(1);
    }
}

TEST_F(Lives, TheSoundSwitchesGetTheirDefaultsOnlyOnce) {
    start(Saves::settled());
    EXPECT_TRUE(LocalSettings::isOn(LocalSettings::MUSIC));
    // The second start finds the switches already set, so it keeps the music off and does not
    // return to the default.
    LocalSettings::setproperty(LocalSettings::MUSIC, false);
    reopenAfter(1);
    EXPECT_FALSE(LocalSettings::isOn(LocalSettings::MUSIC));
    EXPECT_TRUE(LocalSettings::isOn(LocalSettings::SOUNDS));
}

} // namespace
} // namespace brisfolk
