/*
 * Checks which notifications are scheduled for the time after the game is left, and with what
 * delay. The scheduler listens to changes of the player's record and passes requests through a
 * proxy to a scripted service, which keeps them by id. Some are scheduled at once, while full
 * energy and changes of cash wait for a pause. The tests change the record, move the clock, turn
 * the stored switches and then read the pending delays.
 */
#include "core/managers/Notifications.h"

#include "api/Quibro.h"
#include "api/proxy/NotificationsProxy.h"
#include "core/DataCheck.h"
#include "core/data/Texts.h"
#include "platform/runtime/Application.h"
#include "support/ScriptedServices.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

/// Seconds, by id.
using Delays = std::map<int, int>;

class NotificationsTest : public LifeTest {
protected:
    NotificationsTest() {
        // The proxy has to be there before the scheduler, which schedules its first notification
        // when it is created.
        Quibro::init(isSoundRecord, {.notifications = std::make_shared<NotificationsProxy>()});
        scheduler.emplace();
    }

    Delays pending() const {
        Delays delays;
        for (const auto& [id, request] : service.pending)
            delays[id] = request.delay;
        return delays;
    }

    /// What one change of the record schedules.
    Delays after(std::vector<Assignment> values) {
        // What was pending before is dropped, so the result shows this change alone.
        service.cancelAll();
        player().setAndChange(std::move(values));
        return pending();
    }

    void flip(const Setting<bool>& type, bool on) {
        // The stored switch and the running scheduler are separate, so both have to be told.
        LocalSettings::setproperty(type, on);
        on ? Notifications::enableNotifications(type) : Notifications::disableNotifications(type);
    }

    /// Leaves just the cash that lasts so long at 1 dollar a second, and announces the staff that costs it.
    void goBrokeIn(double seconds) {
        // The staff goes first, so that the income read on the next line does not include its
        // cost. A loss one above that income leaves exactly -1 a second.
        data().managers = {};
        data().managers = {{.loss = 1 + player().getPassiveIncome()}};
        // The debt limit is the point the cash runs down to, so the margin above it in dollars
        // equals the seconds left.
        data().setCash(player().getMaxDebt() + seconds);
        player().setAndChange({set(&Data::managers, data().managers)});
    }

    ScriptedNotifications& service = installDevice<NotificationService, ScriptedNotifications>();
    // Creating it anew stands for another start of the game.
    std::optional<Notifications> scheduler;
};

TEST_F(NotificationsTest, EveryStartPromisesTheLotteryInItsLanguageAndOnlyTheFirstSetsTheSwitches) {
    // Three days in seconds.
    EXPECT_EQ(pending(), (Delays{{7, 259'200}}));
    EXPECT_EQ(service.pending[7].title, "Free lottery!");
    EXPECT_TRUE(LocalSettings::isOn(LocalSettings::FULL_ENERGY_NOTIFICATION));
    // The comparison with false asks for a stored value, which an unset switch would not give.
    EXPECT_EQ(LocalSettings::getproperty(LocalSettings::NEW_WORKERS_NOTIFICATION), false);

    flip(LocalSettings::FULL_ENERGY_NOTIFICATION, false);
    Texts::setLang("pl");
    // The second start must keep the switch the player turned off, and it replaces the request
    // under the same id with one in Polish.
    scheduler.emplace();
    EXPECT_FALSE(LocalSettings::isOn(LocalSettings::FULL_ENERGY_NOTIFICATION));
    EXPECT_EQ(service.pending[7].body, Texts::SN_FREE_LOTTERY_DESC);
    EXPECT_NE(service.pending[7].title, "Free lottery!");
}

TEST_F(NotificationsTest, TheOfflineAccountIsAnnouncedWhileInvestmentsFillIt) {
    const double capacity = player().getOfflineAccountFreeSpace();
    EXPECT_FALSE(after({set(&Data::offlineIncome, 1.0)}).contains(1));

    const Delays invested = after({set(&Data::investments, Data::Investments{30, 5})});
    // The delay is the free space left after the 1 already there, divided by the income and cut to
    // whole seconds.
    EXPECT_EQ(invested, (Delays{{1, static_cast<int>((capacity - 1) / player().getPassiveIncome())}}));
    flip(LocalSettings::OFFLINE_INCOME_NOTIFICATION, false);
    EXPECT_EQ(after({set(&Data::investments, data().investments)}), Delays{});
    flip(LocalSettings::OFFLINE_INCOME_NOTIFICATION, true);
    // Turning the switch on schedules at once, without waiting for a change of the record.
    EXPECT_EQ(pending(), invested);

    // The last 10 dollars fill in less than a second, which leaves no delay to schedule.
    EXPECT_EQ(after({set(&Data::offlineIncome, capacity - 10)}), Delays{});
    // A staff this dear makes the income negative, so the account no longer fills.
    data().managers = {{.loss = 1e6}};
    EXPECT_EQ(after({set(&Data::offlineIncome, 0.0)}), Delays{});
}

TEST_F(NotificationsTest, ACourseGoesBeforeAResearchAndOneSwitchGovernsBoth) {
    EXPECT_EQ(after({set(&Data::eduActive, true), set(&Data::eduReadyTime, now() + 60.9)}),
              (Delays{{3, 60}}));
    // The research has its time, but it is held back while a course is active.
    EXPECT_EQ(after({set(&Data::researchActive, true), set(&Data::researchReadyTime, now() + 90)}),
              (Delays{{3, 60}}));
    // Called without after(), so the course's request is still pending when the research gets its
    // own.
    player().setAndChange({set(&Data::eduActive, false)});
    EXPECT_EQ(pending(), (Delays{{3, 60}, {4, 90}}));

    flip(LocalSettings::EDUCATION_RESEARCH_NOTIFICATION, false);
    EXPECT_EQ(pending(), Delays{});
    flip(LocalSettings::EDUCATION_RESEARCH_NOTIFICATION, true);
    // The course has ended by now, so turning the switch on brings back just the research.
    EXPECT_EQ(pending(), (Delays{{4, 90}}));
    EXPECT_EQ(after({set(&Data::researchReadyTime, now())}), Delays{});
}

TEST_F(NotificationsTest, TheFirstBusyWorkerToFinishIsAnnounced) {
    const auto delayFor = [this](std::vector<double> secondsLeft) {
        std::vector<Worker> workers;
        for (const double left : secondsLeft)
            workers.push_back({.readyTime = now() + left});
        // Indexing the returned copy gives 0 for a missing id and adds nothing to the service, so
        // the tests ask the service itself whether a request exists.
        return after({set(&Data::workers, workers)})[5];
    };
    EXPECT_EQ(delayFor({-5, 0}), 0);
    EXPECT_FALSE(service.pending.contains(5));
    // Workers who have already finished are passed over, and the shortest time left wins.
    EXPECT_EQ(delayFor({500, -5, 70, 300}), 70);
    // The delay is capped at 100,000 seconds.
    EXPECT_EQ(delayFor({200'000}), 100'000);
    Notifications::disableNotifications(LocalSettings::WORKER_FINISHED_NOTIFICATION);
    EXPECT_FALSE(service.pending.contains(5));
}

TEST_F(NotificationsTest, NewCandidatesAreAnnouncedToAnEmployerWhoAskedForIt) {
    JobsAndEducation& jobs = game().jobsAndEducation();
    jobs.getCVs(true);
    flip(LocalSettings::NEW_WORKERS_NOTIFICATION, true);
    // Without a worker slot the player is no employer, so even the switch brings nothing.
    EXPECT_FALSE(service.pending.contains(6));

    data().workerSlot = 1;
    jobs.getCVs(true);
    const int wait = jobs.getTimeToNewCVs().value();
    EXPECT_EQ(pending()[6], wait);
    advance(20'000);
    scheduler.emplace();
    // A new start counts from the moment the candidates are due, so the 20 seconds that passed are
    // gone from the delay.
    EXPECT_EQ(pending()[6], wait - 20);
}

TEST_F(NotificationsTest, FullEnergyIsAnnouncedOnceTheWorkHasPaused) {
    after({set(&Data::energy, 5.0)});
    advance(1000);
    // The second change starts the pause again; otherwise the first would be scheduled 500
    // milliseconds from here.
    after({set(&Data::energy, 1.0)});
    const int seconds = static_cast<int>(player().getTimeToFullyRegenerate());
    advance(1499);
    EXPECT_EQ(pending(), Delays{});
    advance(1);
    EXPECT_EQ(pending(), (Delays{{8, seconds}}));

    // Half a second short of full energy is less than a whole second, so nothing is worth
    // scheduling.
    after({set(&Data::energy, player().getMaxEnergy() - player().getRegenerationPerSecond() / 2)});
    advance(2000);
    EXPECT_EQ(pending(), Delays{});
}

TEST_F(NotificationsTest, BankruptcyIsAnnouncedFourMinutesAheadUntilTheIncomeRecovers) {
    goBrokeIn(301.5);
    // 301.5 seconds less four minutes, cut to whole seconds.
    EXPECT_EQ(pending()[9], 61);
    goBrokeIn(300.5);
    // One second less does not move a request that is already pending.
    EXPECT_EQ(pending()[9], 61);

    player().setAndChange({}, {add(&Data::cash, 1000.25)});
    // A change of cash waits for the pause, so the old delay still stands.
    EXPECT_EQ(pending()[9], 61);
    advance(1500);
    // The cash lasted 300.5 + 1000.25 = 1300.75 seconds when it was added, and 1299 whole ones are
    // left after the pause of 1.5.
    EXPECT_EQ(pending()[9], 1299 - 240);

    goBrokeIn(1e12);
    // The huge wait must stay a large positive number and not overflow the integer.
    EXPECT_GT(pending()[9], 2'000'000'000);
    player().setAndChange({set(&Data::investments, Data::Investments{300, 50})});
    EXPECT_FALSE(service.pending.contains(9));
}

TEST_F(NotificationsTest, WhatWaitsForAPauseIsScheduledWhenTheGameCloses) {
    goBrokeIn(5000);
    // Both changes are still waiting for their pause, and the clock is not moved before the exit.
    after({set(&Data::energy, 1.0), set(&Data::cash, 9000.0)});
    application().dispatchEvent(Application::EXITING);
    EXPECT_THAT(pending(), testing::ElementsAre(testing::Key(8), testing::Key(9)));
}

TEST_F(NotificationsTest, WithoutAProxyNothingIsScheduled) {
    Quibro::init(isSoundRecord);
    // Removes the lottery request that the fixture's scheduler made while there was a proxy.
    service.cancelAll();
    scheduler.emplace();
    EXPECT_EQ(after({set(&Data::eduActive, true), set(&Data::eduReadyTime, now() + 60)}), Delays{});
    // Both calls must also cope with the missing proxy.
    flip(LocalSettings::EDUCATION_RESEARCH_NOTIFICATION, true);
    flip(LocalSettings::EDUCATION_RESEARCH_NOTIFICATION, false);
    EXPECT_EQ(pending(), Delays{});
}

} // namespace
} // namespace brisfolk
