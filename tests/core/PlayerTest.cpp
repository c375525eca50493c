/*
 * Drives the player of a test life and compares what reaches the saved record with what is
 * announced, and in which order. The fixture puts the names of the events it listens to into one
 * list, which a test takes and empties between its steps. Values written straight into data() are
 * neither saved nor announced by that write, so tests use it to prepare a state and then let a
 * player call or a tick act on it.
 */
#include "core/Player.h"

#include "api/Quibro.h"
#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlayerTest : public LifeTest {
protected:
    PlayerTest() {
        for (const Data::Field field : std::initializer_list<Data::Field>{
                 &Data::cash, &Data::energy, &Data::expances, &Data::xp, &Data::xpPenalty, &Data::lotteries,
                 &Data::loans, &Data::eduActive, &Data::researchFinished})
            hear(data(), changed(field));
        hear(data(), Data::LEVEL);
        hear(player(), Player::TICK);
    }

    // The exchange leaves an empty list behind, so the next check sees just what came later. Tests
    // that read heard directly leave it filled.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    // One call of setAndChange raises this number by one, which lets a test count saves.
    int saves() { return savedRecord()["_v"]; }
};

TEST_F(PlayerTest, AChangeIsSavedBeforeItIsAnnouncedInOrder) {
    // The listener runs in the middle of the announcements. It finds the xp already stored, and
    // its own change is announced at once, which puts "energy" between "eduActive" and
    // "lotteries".
    listener.addListener(data(), changed(&Data::eduActive), [this] {
        EXPECT_EQ(savedRecord()["xp"], 320);
        player().setAndChange({}, {add(&Data::energy, -1)});
    });
    // Set values go in before added ones, so lotteries become 5, then 5 + 1.9, and are stored as
    // the whole number 6. Each assignment is announced on its own, hence "lotteries" twice, and
    // the level comes last.
    player().setAndChange({set(&Data::eduActive, true), set(&Data::lotteries, 5)},
                          {add(&Data::xp, 320), add(&Data::lotteries, 1.9)});
    EXPECT_THAT(takeHeard(), ElementsAre("eduActive", "energy", "lotteries", "xp", "lotteries", "level"));
    EXPECT_EQ(savedRecord()["lotteries"], 6);
    EXPECT_FALSE(savedRecord().contains("refills"));

    player().setAndChange({}, {add(&Data::xp, 1)});
    EXPECT_THAT(takeHeard(), ElementsAre("xp"));
}

TEST_F(PlayerTest, TheSameValueIsNoChangeButAListAndAnAdditionAlwaysAre) {
    const int before = saves();
    // These are the values a new life starts with, so nothing is announced, yet the call still
    // saves once.
    player().setAndChange({set(&Data::cash, 0), set(&Data::lotteries, 1)});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(saves(), before + 1);

    player().setAndChange({set(&Data::loans, data().loans)}, {add(&Data::lotteries, 0)});
    EXPECT_THAT(heard, ElementsAre("loans", "lotteries"));
}

TEST_F(PlayerTest, OnlyCashTakenAwayOutsideSharesAndLoansIsSpending) {
    player().setAndChange({}, {add(&Data::cash, -50)});
    EXPECT_THAT(heard, ElementsAre("cash"));
    EXPECT_EQ(savedRecord()["expances"], 50);

    // Setting the cash outright is no spending. The balance then runs -500, -490 after the 10,
    // -540 after the payment that comes with a change of loans, and -560 after ten shares at 2.
    player().setAndChange({set(&Data::cash, -500)});
    player().setAndChange({}, {add(&Data::cash, 10)});
    player().setAndChange({set(&Data::loans, {})}, {add(&Data::cash, -50)});
    player().buySecurities(0, 10, 2);
    EXPECT_EQ(data().expances, 50);
    EXPECT_EQ(data().cash(), -560);
}

TEST_F(PlayerTest, APressPaysByTheEnergyBeforeItAndWearsThePenaltyDown) {
    // Without a job a press changes nothing, whatever the energy.
    data().setEnergy(90);
    player().work(2);
    EXPECT_THAT(heard, IsEmpty());

    player().setNewJob("a|0|0", 5, 3);
    heard.clear();
    player().work(2);
    EXPECT_THAT(takeHeard(), ElementsAre("cash", "energy", "xp", "xpPenalty"));
    EXPECT_EQ(data().cash(), 15);
    EXPECT_EQ(data().energy(), 88);
    EXPECT_EQ(data().xp, 2);

    player().work(2);
    // The penalty still to be worn off ends at 0, while currentPenalty keeps the 3 that came with
    // the job.
    EXPECT_EQ(data().xpPenalty, 0);
    EXPECT_EQ(data().currentPenalty, 3);
}

TEST_F(PlayerTest, AFailedApplicationIsSavedAtOnceAnnouncedLaterAndNeverCostsALevel) {
    // The penalty is 240 xp, but 960 is the floor for the first two rows: 1000 would drop to 760
    // and stops at 960. In the last row 1900 - 240 = 1660 is above the floor and is taken in full.
    for (const auto& [before, after] : {std::pair{960, 960}, {1000, 960}, {1900, 1660}}) {
        data().xp = before;
        player().dataLoaded();
        // The loss is in the record when the call returns. The caller decides when to run the
        // returned step, which makes the announcement.
        const Player::DispatchStep step = player().failNewJobAttemp();
        EXPECT_EQ(savedRecord()["xp"], after);
        EXPECT_EQ(savedRecord()["currentPenalty"], 240);
        EXPECT_THAT(heard, IsEmpty());
        step();
        EXPECT_EQ(takeHeard().back(), "xp");
    }
}

TEST_F(PlayerTest, AnEndedLifeNeitherWritesNorAnnounces) {
    player().startTimer();
    // The step is taken while the life still runs and called after the life is destroyed, so it
    // must not depend on the player being there. Its save happens before the count is read.
    const Player::DispatchStep step = player().failNewJobAttemp();
    const int before = saves();
    player().end();
    player().setAndChange({}, {add(&Data::cash, 5)});
    advance(5000);
    life.reset();
    step();
    EXPECT_EQ(saves(), before);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PlayerTest, TheTickAnnouncesOnlyWhatHasMoved) {
    std::vector<bool> idle;
    listener.addListener(data(), changed(&Data::cash), [&] { idle.push_back(data().cashIdleIncome); });
    player().startTimer();
    advance(2000);
    // The first tick brings cash and energy up to date, and the second finds nothing moved.
    EXPECT_THAT(takeHeard(), ElementsAre("cash", "energy", "tick", "tick"));

    player().setAndChange({}, {add(&Data::cash, 5)});
    advance(1000);
    EXPECT_THAT(takeHeard(), ElementsAre("cash", "tick"));

    data().investments[0] = 1;
    // Energy is announced by its whole part: 10 is new to the first tick, the second passes 11,
    // and the third moves just the fraction. The investment moves the cash on each of the three.
    data().setEnergy(10.92);
    advance(3000);
    EXPECT_THAT(takeHeard(), ElementsAre("cash", "energy", "tick", "cash", "energy", "tick", "cash", "tick"));
    // The flag is true when a tick announces the cash and false for the 5 added by hand.
    EXPECT_THAT(idle, ElementsAre(true, false, true, true, true));

    player().stopTimer();
    advance(3000);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PlayerTest, TheTickCountsThePenaltyDownAndEndsWaits) {
    player().startTimer();
    advance(1000);
    heard.clear();
    data().xpPenalty = 1;
    data().eduActive = data().researchActive = true;
    data().eduReadyTime = now() + 2;
    // Ticks come once a second, so a wait of 2.5 seconds ends on the third, one after the course.
    data().researchReadyTime = now() + 2.5;
    advance(4000);
    EXPECT_THAT(heard,
                ElementsAre("xpPenalty", "tick", "eduActive", "tick", "researchFinished", "tick", "tick"));
    EXPECT_EQ(savedRecord()["eduActive"], false);
    EXPECT_TRUE(data().researchActive);
}

TEST_F(PlayerTest, TimeAwayFillsTheAccountOrDrainsTheCash) {
    // Five levels of this investment yield 0.10 a second: 1000 seconds give 100, and 3600 would
    // give 360 but stop at the account's 250.
    data().investments[0] = 5;
    player().setOfflineIncome(1000);
    EXPECT_EQ(data().offlineIncome, 100);
    player().setOfflineIncome(3600);
    EXPECT_EQ(data().offlineIncome, 250);
    player().setOfflineIncome(-3600);
    EXPECT_EQ(data().cash(), 0);

    // The loan turns the income into 0.1 - 0.6 = -0.5 a second. Over 3600 seconds that takes 1800
    // from the cash and counts as spending.
    data().loans = {{.loss = 0.6}};
    player().setOfflineIncome(3600);
    EXPECT_EQ(data().cash(), -1800);
    EXPECT_EQ(data().expances, 1800);
}

TEST_F(PlayerTest, TimeAwayRegeneratesWholeEnergyAndNeverDrainsIt) {
    // No time away still cuts 57.8 to 57, a huge span stops at 180, and a negative one takes
    // nothing away.
    for (const auto& [seconds, energy] : {std::pair{0.0, 57}, {59, 60}, {1e12, 180}, {-1e6, 57}}) {
        data().setEnergy(57.8);
        player().setOfflineRegeneration(seconds);
        EXPECT_EQ(savedRecord()["energy"], energy) << seconds;
        EXPECT_THAT(takeHeard(), ElementsAre("energy"));
    }
}

TEST_F(PlayerTest, TheBookOfSharesAveragesTheBuyPriceOfAHolding) {
    player().buySecurities(3, 10, 2);
    player().buySecurities(3, 20, 3);
    // The average is (10 * 2 + 20 * 3) / 30, rounded to cents, and the purchase cost is 30 times
    // that rounded price.
    EXPECT_EQ(data().secBuyPrice[3], 2.67);
    EXPECT_DOUBLE_EQ(player().getSecuritiesPurchaseCost(), 80.1);

    player().sellSecurities(3, 30, 4);
    EXPECT_FALSE(player().hasSecurities());
    EXPECT_EQ(data().cash(), 40);
    player().buySecurities(3, 1, 7);
    // Once a holding is sold out its old average no longer counts.
    EXPECT_EQ(data().secBuyPrice[3], 7);
}

TEST_F(PlayerTest, SynchronizingLoadsTheRecordSilently) {
    Quibro::events().dispatchEvent(QuibroEvent::SYNCHRONIZE, Json{{"lotteries", 9}});
    EXPECT_EQ(data().lotteries, 9);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace brisfolk
