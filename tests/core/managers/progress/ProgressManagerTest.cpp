/*
 * Checks what the progress manager does beside its tasks and tutorial: it marks challenges as
 * reached, ends a bankrupt life, and reports scores and milestones. A test starts a life at a
 * chosen tutorial step, changes its data through the player or lets time pass, and reads the
 * outcome from the challenge states, the fake views or a scripted service. Values written straight
 * into data() announce nothing, so they count only once a later change or market update brings on
 * a check.
 */
#include "api/Quibro.h"
#include "api/proxy/SocialProxy.h"
#include "core/DataCheck.h"
#include "core/managers/progress/ProgressTest.h"
#include "core/utils/LocalStorage.h"
#include "support/ScriptedServices.h"

#include <set>

namespace brisfolk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ProgressManagerTest : public ProgressTest {
protected:
    /// Each as "group:index".
    static std::vector<std::string> reached() {
        // Filled group by group and then by index, so the expected lists must be in that order
        // too.
        std::vector<std::string> places;
        for (std::size_t group = 0; group < data().challenges.size(); ++group) {
            for (std::size_t index = 0; index < data().challenges[group].size(); ++index) {
                if (data().challenges[group][index] == ChallengeState::REACHED)
                    places.push_back(std::to_string(group) + ":" + std::to_string(index));
            }
        }
        return places;
    }

    // Moves the clock alone. The manager sees the new time at the next data change or timer.
    void passMinutes(double minutes) { time.elapsed += minutes * 60'000; }
};

TEST_F(ProgressManagerTest, EveryChallengeHasASlotAndAllButOneAnAchievement) {
    int count = 0, gems = 0, group = 0;
    // A set drops duplicates, so 51 entries for 51 challenges prove that no two share an id. The
    // empty id of challenge 2:4 is one of the 51, which leaves 50 real achievements.
    std::set<std::string> achievements;
    for (const auto& [deadline, list] : Challenges::getChallenges()) {
        EXPECT_LE(list.size(), Challenge::TIER_SIZES.at(group));
        for (int index = 0; index < std::ssize(list); ++index, ++count) {
            gems += list[index].reward;
            achievements.insert(Challenges::getChallengeId(group, index));
        }
        ++group;
    }
    EXPECT_EQ(std::tuple(count, gems, achievements.size()), std::tuple(51, 660, 51u));
    EXPECT_EQ(Challenges::getChallengeId(2, 4), "");
    // A group or an index past the end gives an empty id instead of failing.
    EXPECT_EQ(Challenges::getChallengeId(9, 0), "");
    EXPECT_EQ(Challenges::getChallengeId(0, 5), "");
    // The whole key has to match, so LEAD_LEVEL_2 is passed over although it begins alike. The
    // value runs from the first equals sign to the next space and keeps its own trailing signs.
    EXPECT_EQ(Challenges::getServiceId("LEAD_LEVEL", "LEAD_LEVEL_2=x LEAD_LEVEL=y=="), "y==");
    // An id without an entry is answered as it is.
    EXPECT_EQ(Challenges::getServiceId("LEAD_LEVEL", "LEAD_PRESTIGE=z"), "LEAD_LEVEL");
}

TEST_F(ProgressManagerTest, OneCheckMarksEveryChallengeMetInOneChange) {
    start({{"progress", 17}});
    // The last minute in which the first group is still open; the next test shows it closed at 60.
    passMinutes(59);
    hear(data(), changed(&Data::challenges));
    // Set without an announcement, so that the change of cash below is the single trigger for both
    // challenges.
    data().salary = 0.7;
    gain(&Data::cash, 5000);
    EXPECT_THAT(reached(), ElementsAre("0:0", "1:0"));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(has(Task::CHALLENGE_COMPLETE));

    data().progress = 18;
    // A claimed challenge stays claimed: the cash still meets it, yet it is missing from the
    // reached ones below.
    data().challenges[0][0] = ChallengeState::CLAIMED;
    data().securities[0] = 1;
    // Bought at the current price divided by 1.07, the share stands 7% up.
    data().secBuyPrice[0] = game().market().getCurrentCompanyPrice(0) / 1.07;
    // The holding was written straight into the record, so the market has to work out its gain
    // before the check.
    game().market().update();
    gain(&Data::cash, 1);
    EXPECT_THAT(reached(), ElementsAre("0:2", "0:4", "1:0", "2:4"));
    EXPECT_TRUE(has(Task::CHALLENGE_COMPLETE));
}

TEST_F(ProgressManagerTest, AChallengeCannotBeReachedFromItsDeadlineOn) {
    start({{"progress", 18}});
    // The deadline itself is already too late, so the 1000 in cash no longer reaches 0:0. The
    // later groups are still open and take the other changes.
    passMinutes(60);
    gain(&Data::cash, 1000);
    gain(&Data::xp, 1919);
    gain(&Data::residence, 2);
    player().setAndChange({set(&Data::workers, {Worker{.time = 120}})});
    EXPECT_THAT(reached(), ElementsAre("1:1", "1:3", "4:4"));
}

// Pay added up in binary falls a hair short of the sum that the player sees.
TEST_F(ProgressManagerTest, CashIsReachedOnTheCentThatMakesTheTarget) {
    for (const double pay : {0.4, 0.8}) {
        SCOPED_TRACE(pay);
        start({{"progress", 18}, {"cash", 0}});
        data().challenges = Challenge::allOpen();
        // Stops one payment short. With 0.4 that is 2499 taps or 999.60, then 0.39 makes 999.99,
        // which must not count, and the last cent makes 1000.
        for (int tap = 1; tap < std::lround(1000 / pay); ++tap)
            gain(&Data::cash, pay);
        gain(&Data::cash, pay - 0.01);
        EXPECT_THAT(reached(), IsEmpty());
        gain(&Data::cash, 0.01);
        EXPECT_THAT(reached(), ElementsAre("0:0"));
    }
}

// A share that has gained exactly a target reaches it, whatever the digits of the prices do to the division.
TEST_F(ProgressManagerTest, AShareReachesEveryGainUpToItsOwn) {
    start({{"progress", 17}});
    // Gives the highest gain among the reached challenges, or 0 when none is reached.
    const auto highestReached = [] {
        double highest = 0;
        for (std::size_t group = 0; group < data().challenges.size(); ++group) {
            const auto& list = Challenges::getChallenges()[group].list;
            for (std::size_t index = 0; index < list.size(); ++index) {
                if (list[index].type == Challenge::REACH_STOCK_INCOME &&
                    data().challenges[group][index] == ChallengeState::REACHED)
                    highest = std::max(highest, list[index].value);
            }
        }
        return highest;
    };
    // The target before the current one. A gain of 19.999% must stop at 15, and one of 4.999% must
    // reach nothing.
    double below = 0;
    for (const double target : {5, 10, 15, 20, 30, 50, 100, 200, 300}) {
        for (int stock = 0; stock < SharePrices::STOCKS_NUM; ++stock) {
            for (const double gain : {target, target - 0.001}) {
                SCOPED_TRACE(testing::Message() << "stock " << stock << " up by " << gain << "%");
                // Challenges reached in the last round would stay reached and hide a miss in this
                // one.
                data().challenges = Challenge::allOpen();
                data().securities = {};
                data().securities[stock] = 1;
                // Works back from the gain to the price paid: a share now at 150 that is 50% up
                // was bought at 100.
                data().secBuyPrice[stock] =
                    game().market().getCurrentCompanyPrice(stock) * 100 / (100 + gain);
                game().market().update();
                EXPECT_EQ(highestReached(), gain == target ? target : below);
            }
        }
        below = target;
    }
}

TEST_F(ProgressManagerTest, TheTopPositionIsCheckedAgainUntilItIsReached) {
    start({{"progress", 18}});
    // With the market stopped, no price update can bring on the check, so it has to come from the
    // manager itself as time passes.
    game().market().end();
    gain(&Data::cash, 600);
    advance(30'000);
    EXPECT_THAT(reached(), IsEmpty());
    advance(10'000);
    EXPECT_THAT(reached(), ElementsAre("2:4"));
}

TEST_F(ProgressManagerTest, AManagerThatHasEndedDoesNothingMore) {
    start({{"progress", 17}});
    // Leaves an announcement pending that would fall due within the minute below.
    player().setAndChange({set(&Data::workers, {Worker{.time = 120, .readyTime = now() + 9}})});
    const auto before = std::tuple(tasks(), reached());
    progress->end();

    // Tries the three ways in which the manager could still be reached: a data change, a button
    // callback that it handed out earlier, and its timers.
    gain(&Data::cash, 1000);
    views.pressContinue();
    advance(60'000);
    EXPECT_EQ(std::tuple(tasks(), reached()), before);
    EXPECT_EQ(data().progress, 17);
}

TEST_F(ProgressManagerTest, ALifeEndsOnceWhenItsAssetsFallBelowTheAllowedDebt) {
    // Exactly the allowed debt, so two minutes of running time do not end the life. One cent more
    // does.
    start({{"cash", -200}});
    player().startTimer();
    advance(120'000);
    player().stopTimer();
    gain(&Data::cash, -0.01);
    // The player's timer is stopped, so this minute neither ages the life nor ends it.
    advance(60'000);
    EXPECT_THAT(views.gameOvers, IsEmpty());

    player().startTimer();
    advance(60'000);
    // Two minutes before the pause and one after it make an age of 3, and the single entry shows
    // that the end was announced once.
    EXPECT_THAT(views.gameOvers, ElementsAre(3));
    EXPECT_FALSE(player().isTimerActive());
    EXPECT_EQ(LocalStorage::getproperty("history")->at("assets").back(), R"({"t":3,"v":-200})"_json);
}

TEST_F(ProgressManagerTest, ScoresGoToTheLeaderboards) {
    auto& service = installDevice<GameService, ScriptedGameService>();
    service.signedIn = true;
    const auto social = std::make_shared<SocialProxy>();
    // The proxy has to exist and be initialised before the service reports that it is ready, and
    // it is handed to the game before the life starts.
    social->init();
    service.dispatchEvent(GameService::INITIALISED);
    Quibro::init(isSoundRecord, {.social = social});
    start();
    // Throws away the calls made during the start, so that the list below holds the scores of this
    // test alone.
    service.takeCalls();

    passMinutes(90);
    gain(&Data::xp, 320);
    player().setAndChange({set(&Data::tops, 1), set(&Data::itemTop, 1)});
    gain(&Data::vehicle, 1);
    // Just short of the million sends nothing, the million sends the age in minutes, and five
    // million does not send it again.
    for (const double cash : {999'999, 1'000'000, 5'000'000})
        player().setAndChange({set(&Data::cash, cash)});
    EXPECT_THAT(service.takeCalls(), ElementsAre("score LEAD_LEVEL 2", "score LEAD_PRESTIGE 1",
                                                 "score LEAD_PRESTIGE 3", "score LEAD_YOUNG_MILLIONAIRE 90"));
}

TEST_F(ProgressManagerTest, MilestonesGoToAnalytics) {
    system.architecture = "ARM";
    auto& service = installDevice<AnalyticsService, ScriptedAnalytics>();
    start();
    // The clock moves once, before the first milestone, so each event carries the age 7.
    passMinutes(7);
    // The first job takes the tutorial to step 1, which is the value in the first event. The
    // changes after it do not complete that step.
    player().setNewJob("a|0|0", 0.18, 50);
    startCourse(1);
    gain(&Data::companyLevel, 1);
    gain(&Data::leisure, 1);
    gain(&Data::xp, 320);
    EXPECT_THAT(service.takeCalls(),
                ElementsAre(R"(Tutorial {"age":7,"param":1,"value":1})",
                            R"(Progress {"age":7,"param":"a/1","type":"education","value":"a/1"})",
                            R"(Progress {"age":7,"param":"a/1","type":"research","value":"a/1"})",
                            R"(Progress {"age":7,"param":"leisure/1","type":"luxury","value":"leisure/1"})",
                            R"(Progress {"age":7,"param":2,"type":"level_up","value":2})"));
}

} // namespace
} // namespace brisfolk
