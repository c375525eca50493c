#include "core/managers/progress/Progress.h"
#include "core/utils/Clock.h"
#include "core/utils/LocalStorage.h"
#include "support/game/GameTest.h"
#include "support/game/Moves.h"

#include <numeric>

namespace brisfolk {
namespace {

constexpr double HOUR = 3600;

/// A whole first life by taps alone, from an empty data folder: the tutorial, a pack of gems, the schools and
/// a degree, the company's research up to its first manager, a staffed office that earns, and then a week
/// away that ends in bankruptcy, the next life and the first one in its history. Between the visits the phone
/// is put away for the night, and now and then the game is closed.
class Career : public GameTest {
protected:
    Moves moves{app};

    void buyGems() {
        app->store->becomeReady();
        app->store->dispatchEvent(BillingService::HELD_LISTED, {});
        app->tapText(Texts::GET_MORE);
        app->settle();
        // The rows of the gem shop lie in reverse order on the display list: the last is the biggest pack.
        app->tapText(Texts::BUTTON_BUY, 5);
        app->store->sell("gems10000");
        app->settle();
    }

    /// Buys the extra cash until there is enough.
    void extraCash(double cash) {
        for (int taps = 0; taps < 100 && data().cash() < cash; ++taps) {
            app->tap(Moves::workButton() + Point{128, 0});
            app->settle();
        }
        ASSERT_GE(data().cash(), cash);
    }
    /// Enough cash for the costs of so many hours away.
    void affordHours(double hours) { extraCash(-player().getPassiveIncome() * hours * HOUR + 500); }

    /// Holds the work button, and refills the energy whenever it runs low.
    void workUpTo(int level) {
        for (int holds = 0; holds < 400 && player().getLevel() < level; ++holds) {
            app->hold(Moves::workButton(), 1500);
            if (data().energy() < 8) {
                app->settle();
                app->tapImage("icon_energy_big");
            }
        }
        app->settle();
        ASSERT_EQ(player().getLevel(), level);
    }

    void shop(const std::vector<std::string>& clothes, const std::vector<std::string>& luxuries) {
        moves.enter("shop");
        for (const std::string& picture : clothes) {
            app->tap(app->whereIsImage(picture) + Point{0, 70});
            app->settle();
        }
        app->tapText("Luxuries");
        app->settle();
        for (const std::string& luxury : luxuries) {
            app->tapInRow(luxury, "Buy");
            app->settle();
        }
        moves.leave();
    }

    void enroll(const std::string& course, const char* label = "Enroll") {
        moves.enter("university");
        app->tapInRow(course, label);
        app->settle();
        moves.leave();
    }

    void enterOffice(const std::string& tab) {
        moves.enter("office");
        app->tapText(tab);
        app->settle();
    }
    void research(const std::string& row, const char* label = "Research") {
        enterOffice("Research");
        app->tapInRow(row, label);
        app->settle();
        moves.leave();
    }
    void claimResearch() {
        enterOffice("Research");
        app->tapText("Claim reward");
        app->settle();
        app->tapText("OK");
        app->advance(2000);
        moves.leave();
    }
    /// Sleeps on it, and pays for the rest of the wait.
    void researchOvernight(const std::string& row, double hours, const char* label = "Research") {
        research(row, label);
        affordHours(hours);
        night(hours);
        research(row, "Finish now!");
        claimResearch();
    }

    /// Closes the phone with the game in it, and opens it again in the morning: the night's costs come out of
    /// the cash, and the energy comes back.
    void night(double hours) {
        const double cash = data().cash();
        const double income = player().getPassiveIncome();
        const double energy = data().energy() + player().getRegenerationPerSecond() * hours * HOUR;
        app->leaveFor(hours * HOUR * 1000);
        EXPECT_NEAR(data().cash(), cash + income * hours * HOUR, 0.5) << hours;
        EXPECT_NEAR(data().energy(), std::min(energy, 1.0 * player().getMaxEnergy()), 1) << hours;
        app->settle();
    }

    std::string textWith(std::string_view part) {
        for (const std::string& text : app->visibleTexts())
            if (text.find(part) != std::string::npos)
                return text;
        throw std::runtime_error("no text with " + std::string(part));
    }
};

TEST_F(Career, FromAnEmptyFolderThroughADegreeAndACompanyToTheNextLife) {
    start();
    for (const Moves::Step& move : moves.tutorial()) {
        SCOPED_TRACE(move.what);
        move.play();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(data().progress, Progress::END);

    // A pack of gems pays for the cash of the first clothes and cars, which bring the prestige of better
    // jobs.
    const int gems = data().credits;
    buyGems();
    ASSERT_EQ(data().credits, gems + 15'000);
    extraCash(16'000);
    shop({"mt2", "mm1", "mb1"}, {Texts::LUXURY_VEHICLE_1, Texts::LUXURY_VEHICLE_2, Texts::LUXURY_VEHICLE_3});
    EXPECT_EQ(player().getTotalPrestige(), 10);

    enroll(Texts::HIGH_SCHOOL);
    night(0.2);
    workUpTo(3);
    moves.applyFor(Texts::RECEPCIONIST);
    enroll(Texts::COLLEGE);
    night(0.5);
    app->advance(60'000); // the new job's penalty runs out
    moves.applyFor(Texts::ASSISTANT);
    enroll(Texts::UNIVERSITY_CS, "Choose");
    EXPECT_EQ(data().eduType, EducationType::IT);
    affordHours(4);
    reopenAfter(4 * HOUR + 60);
    app->settle();
    EXPECT_FALSE(data().eduActive);
    workUpTo(4);
    moves.applyFor(Texts::TESTER);
    EXPECT_EQ(data().position, "d|0|0");

    // The first research brings the office its first desk, and the agency its first worker.
    research(Texts::RESEARCH_1_1);
    affordHours(3);
    night(3);
    claimResearch();
    EXPECT_EQ(std::tuple(data().companyLevel, data().workerSlot), std::tuple(1, 1));
    enterOffice("Office");
    app->tapText("Hire");
    app->settle();
    ASSERT_EQ(app->openBuilding(), BuildingId::EMPLOYMENT_OFFICE);
    // A worker: only they are rated with stars.
    app->tapInRow(textWith(" *"), "Hire");
    app->advance(2000);
    moves.leave();
    enterOffice("Office");
    ASSERT_EQ(data().workers.size(), 1U);
    app->tapText("Work");
    app->settle();
    moves.leave();

    // The degree goes on overnight while the worker does a job.
    enroll(Texts::UNIVERSITY_CS_1);
    affordHours(8);
    night(8);
    EXPECT_EQ(std::tuple(data().eduType, data().eduLevel, data().eduActive),
              std::tuple(EducationType::IT, 2, false));
    const double beforeClaim = data().cash();
    enterOffice("Office");
    app->tapText("Claim");
    app->settle();
    moves.leave();
    EXPECT_GT(data().cash(), beforeClaim + 1000);

    workUpTo(5);
    research(Texts::RESEARCH_1_2);
    affordHours(6);
    night(6);
    claimResearch();
    EXPECT_EQ(data().salaryExtra, 5);
    workUpTo(6);
    const double beforeCrowdfunding = data().cash();
    researchOvernight(Texts::RESEARCH_1_3, 2);
    EXPECT_GT(data().cash(), beforeCrowdfunding + 90'000);
    // The crowd's money buys faster cars, and so quicker work.
    shop({}, {Texts::LUXURY_VEHICLE_4, Texts::LUXURY_VEHICLE_5});
    researchOvernight(Texts::RESEARCH_2B_1, 4, "Choose");
    workUpTo(7);
    researchOvernight(Texts::RESEARCH_2B_2, 4);
    workUpTo(8);
    researchOvernight(Texts::RESEARCH_2B_3, 4);
    EXPECT_EQ(std::tuple(data().companyType, data().companyLevel), std::tuple(CompanyType::TEAM, 3));
    EXPECT_EQ(std::tuple(data().workerSlot, data().managerSlot), std::tuple(5, 1));

    // Fresh candidates until a manager is among them; the manager and four more workers fill the office.
    enterOffice("Office");
    app->tapText("Hire");
    app->settle();
    for (int refreshes = 0; refreshes < 10 && !app->showsTextWith(Texts::MANAGER_SKILL_1_DESC); ++refreshes) {
        app->tapText(Texts::BUTTON_REFRESH_NOW);
        app->settle();
    }
    app->tapInRow(textWith(Texts::MANAGER_SKILL_1_DESC), "Hire");
    app->advance(2000);
    for (int hires = 0; hires < 4; ++hires) {
        app->tapText("Hire");
        app->advance(2000);
    }
    moves.leave();
    EXPECT_EQ(std::tuple(data().managers.size(), data().workers.size()), std::tuple(1U, 5U));
    enterOffice("Office");
    EXPECT_TRUE(
        app->showsText("Managers (1 / 1)\nWorkers (5 / " + std::to_string(player().getTotalSlots()) + ")"));
    app->tapText("Start all");
    app->settle();
    moves.leave();
    // This time the phone dies in the night, a second after the last tap, and lies dead until every job is
    // done.
    const double longest = std::ranges::max(data().workers, {}, &Worker::currentTime).currentTime;
    const double earned = std::accumulate(data().workers.begin(), data().workers.end(), 0.0,
                                          [](double sum, const Worker& w) { return sum + w.currentIncome; });
    EXPECT_GT(earned, 20'000);
    affordHours(longest / HOUR);
    app->advance(1000);
    killAndReopenAfter(longest);
    enterOffice("Office");
    const double beforeClaimAll = data().cash();
    app->tapText("Claim all");
    app->settle();
    EXPECT_NEAR(data().cash(), beforeClaimAll + earned, 5);
    EXPECT_EQ(app->findText("Work").size(), 5U);
    EXPECT_TRUE(app->showsText("Start all"));
    moves.leave();

    // A week away costs more than the life has: it ends when the game is opened again.
    const int credits = data().credits;
    const int tickets = data().lotteries;
    const double debt = player().getMaxDebt();
    const double brokeAt =
        game().clock().getExactAvatarTime() + (data().cash() - debt) / -player().getPassiveIncome() / 60;
    reopenAfter(7 * 24 * HOUR);
    ASSERT_TRUE(app->showsText(Texts::POPUP_RESTART_BANKRUPT));
    EXPECT_FALSE(player().isTimerActive());
    // Closed in dismay and opened again, the game tells the same end.
    const std::string told = textWith(Texts::POPUP_RESTART_BANKRUPT_DESC_1);
    reopenAfter(HOUR);
    EXPECT_EQ(textWith(Texts::POPUP_RESTART_BANKRUPT_DESC_1), told);
    app->tap({app->whereIsImage("checkbox_checked").x, app->whereIsText(Texts::POPUP_RESTART_DESC_2).y});
    app->settle();
    app->analyticsLog->takeCalls();
    app->tapText(Texts::BUTTON_START);
    app->settle();
    EXPECT_THAT(app->analyticsLog->takeCalls(),
                ::testing::Contains(R"(Progress {"age":0,"param":1,"type":"restart","value":1})"));
    app->tapText(Texts::BUTTON_CONTINUE);
    app->settle();
    EXPECT_EQ(std::tuple(data().generation, data().credits, data().progress, data().xp),
              std::tuple(1, credits, Progress::END, 0));
    EXPECT_EQ(data().lotteries, std::max(1, tickets)) << "no free ticket for the week of a broken life";
    ASSERT_EQ(LocalStorage::getStore().size(), 2U);
    const Json& end = LocalStorage::getStore()[1]["history"]["assets"].back();
    EXPECT_EQ(end["v"], debt) << "the first life ends in debt";
    EXPECT_NEAR(end["t"].get<double>(), brokeAt, 1.0 / 60);

    reopenAfter(HOUR);
    moves.enter("hall_of_fame");
    app->tapText("History");
    app->settle();
    EXPECT_TRUE(app->showsText("#1") && app->showsText("#2"));
    EXPECT_LT(app->whereIsText("#1").y, app->whereIsText("#2").y) << "the first life was richer at this age";
}

} // namespace
} // namespace brisfolk
