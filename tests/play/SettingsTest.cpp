/*
 * Opens the settings at one of their three pages and checks what the player reads and switches
 * there. The summary tests turn a save into lines of label and value and compare them with amounts
 * that follow from that save. The option tests tap rows and look at the stored settings, the
 * planned notifications, the requests to the game service or the record. Whether the game is
 * locked is found by trying the sounds switch, so that probe changes a setting whenever it
 * succeeds.
 */
#include "core/data/Style.h"
#include "core/managers/Sounds.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/LocalSettings.h"
#include "core/view/popups/AvatarCreationPopup.h"
#include "platform/net/WebAddress.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The values are passed to open() as the section of the settings building, so their order has to
// match the order of the pages.
enum Page { SUMMARY = 1, OPTIONS, LANGUAGE };

class Settings : public GameTest {
protected:
    void open(Page page, const Json& record = Saves::settled()) {
        start(record);
        app->open(BuildingId::SETTINGS, page);
    }

    void openWithGameServices() {
        start(Saves::settled());
        // The failed sign-in leaves the player signed out with the service ready, so the options
        // page offers the login row. The calls made so far are dropped so that later checks see
        // just their own.
        app->gameService->dispatchEvent(GameService::INITIALISED);
        app->gameService->dispatchEvent(GameService::SIGN_IN_FAILED);
        app->gameService->takeCalls();
        app->open(BuildingId::SETTINGS, OPTIONS);
    }

    /// The whole summary on one tall screen: each label with the value on its line, and a "!" if that is red.
    std::vector<std::string> summaryOf(const Json& record) {
        // The canvas is tall so that the summary fits on it without scrolling.
        startWith({.record = record, .machine = {.size = {480, 1120}}});
        app->open(BuildingId::SETTINGS, SUMMARY);
        std::vector<std::string> lines;
        // Texts are paired by position: both have the same parent, the label starts left of 30,
        // the value right of 400, and their heights differ by less than 3. A debt limit in red
        // thus becomes "Maximum debit -$200!".
        for (const TextField* label : app->findAll<TextField>())
            for (const TextField* value : app->findAll<TextField>())
                if (label->parent() == value->parent() && label->x() < 30 && value->x() > 400 &&
                    std::abs(label->y() - value->y()) < 3)
                    lines.push_back(label->text() + " " + value->text() +
                                    (value->color() == Style::COLOR_TEXT_NEGATIVE ? "!" : ""));
        return lines;
    }

    bool isTicked(const std::string& title) {
        // A tick belongs to a title when it lies less than 10 pixels above or below it, since box
        // and text are separate objects.
        return std::ranges::any_of(app->findImage("checkbox_checked"), [&](const Sighting& box) {
            return std::abs(box.spot.y - app->whereIsText(title).y) < 10;
        });
    }

    /// Tries a switch to find out.
    bool takesTaps() {
        // A successful try leaves the sounds switched over. Comparing with the state before, not
        // with a fixed one, lets a test call this repeatedly.
        const bool before = Sounds::soundsOn();
        app->tapText(Texts::SETTINGS_SOUNDS);
        return Sounds::soundsOn() != before;
    }
};

TEST_F(Settings, TheSummaryOfANewLife) {
    // The list must match completely, so a line added to the summary fails here too. The stamina
    // lines agree with each other: 180 at 0.05 a second takes 3600 seconds, the one hour shown.
    EXPECT_THAT(summaryOf(Saves::newcomer()),
                testing::UnorderedElementsAre(
                    "Passive income $0.00/s", "Investments $0/s", "Employees $0.00/s", "Loans $0.00/s",
                    "Life (based on level and presige) $0.00/s", "Maximum debit -$200!", "Achieved in N/A",
                    "Salary $0", "Basic $0", "Extra $0", "Multiplier x1", "Multi-tap x1", "Bonus $0.01 - $0",
                    "Stamina 180", "Regeneration 0.05/s", "Full in 1 hour", "Company 0",
                    "Gross income $0.00/s", "Net income $0.00/s", "Experience 0", "Level 1",
                    "To next level 321", "Prestige 0", "Clothes 0", "Vehicle 0", "Residence 0", "Leisure 0"));
    EXPECT_THAT(app->analyticsLog->takeCalls(), Contains("screen SummarySection"));
}

TEST_F(Settings, TheSummaryOfALifeThatLosesMoney) {
    const Json manager{{"name", "Ann"}, {"loss", 0.5}, {"skills", Json::array()}, {"params", Json::array()}};
    // At a net loss of $0.50 a second, 1 hour 53 minutes use up about $3,390. That is more than
    // the $3,000 of cash, so the countdown runs on into the permitted debt. Prestige 3 is the sum
    // of clothes 1 and vehicle 2.
    EXPECT_THAT(summaryOf(Saves::newcomer({{"cash", 3000},
                                           {"xp", 1000},
                                           {"managerSlot", 1},
                                           {"managers", {manager}},
                                           {"tops", 1},
                                           {"vehicle", 1},
                                           {"salary", 1.5},
                                           {"salaryExtra", 0.35}})),
                IsSupersetOf({"Employees -$0.50/s!", "Company 1", "Net income -$0.50/s!", "Basic $1.5",
                              "Extra $0.35", "Multi-tap x2", "Prestige 3", "Clothes 1", "Vehicle 2",
                              "Achieved in 1 hour 53 minutes"}));
}

TEST_F(Settings, TheSummaryCountsInvestmentsAndLoansIntoTheIncomeAndTheDebt) {
    const Json loan = Json::array({{{"id", 5}, {"value", 2400}, {"loss", 0.3}}});
    // Passive income is 1.28 - 0.30 = 0.98. As it is positive, the debt limit is not approached
    // and the time to it is N/A.
    EXPECT_THAT(summaryOf(Saves::newcomer({{"investments", {15, 0, 0, 0, 0, 0, 0, 1}}, {"loans", loan}})),
                IsSupersetOf({"Passive income $0.98/s", "Investments $1.28/s", "Loans -$0.30/s!",
                              "Maximum debit -$7.20k!", "Achieved in N/A"}));
    // From $2,400 down to -$200 there are $2,600 to lose, and at $0.30 a second that takes about
    // 8,667 seconds, or 2 hours 24 minutes. The same loan without investments also leaves the
    // lower debt limit.
    EXPECT_THAT(summaryOf(Saves::newcomer({{"cash", 2400}, {"loans", loan}})),
                IsSupersetOf({"Passive income -$0.30/s!", "Investments $0/s", "Loans -$0.30/s!",
                              "Maximum debit -$200!", "Achieved in 2 hours 24 minutes"}));
}

TEST_F(Settings, TheSummaryOfAStaffedOfficeCountsItsJobsButNotInThePassiveIncome) {
    const Json worker{{"name", "Bob"}, {"loss", 0.4}, {"income", 7200}, {"time", 120}, {"readyTime", 0}};
    const Json manager{{"name", "Ann"}, {"loss", 0.1}, {"skills", {1, 4}}, {"params", {20, 50}}};
    // The wages add up to 0.50, but 0.40 is shown, a fifth less, which matches the 20 in the
    // manager's params. Net income is 1.50 - 0.40 = 1.10, while passive income holds the -0.40
    // without the gross income of the jobs.
    EXPECT_THAT(summaryOf(Saves::newcomer(
                    {{"workerSlot", 1}, {"workers", {worker}}, {"managerSlot", 1}, {"managers", {manager}}})),
                IsSupersetOf({"Passive income -$0.40/s!", "Employees -$0.40/s!", "Company 2",
                              "Gross income $1.50/s", "Net income $1.10/s"}));
}

TEST_F(Settings, TheSwitchesAreStoredAndObeyed) {
    open(OPTIONS);
    // Six of the seven switches start on; the one for candidates is off.
    EXPECT_EQ(app->findImage("checkbox_checked").size(), 6U);
    EXPECT_FALSE(isTicked(Texts::SETTINGS_NOTIFICATION_CANDIDATES_AVAILABLE));
    // Drops what was played while opening, so that the empty list at the end speaks for the
    // switching alone.
    app->audio.takePlayed();

    const std::pair<std::string, Setting<bool>> switches[] = {
        {Texts::SETTINGS_MUSIC, LocalSettings::MUSIC},
        {Texts::SETTINGS_NOTIFICATION_OFFLINE_FULL, LocalSettings::OFFLINE_INCOME_NOTIFICATION},
        {Texts::SETTINGS_NOTIFICATION_FULL_ENERGY, LocalSettings::FULL_ENERGY_NOTIFICATION},
        {Texts::SETTINGS_NOTIFICATION_EDURES_READY, LocalSettings::EDUCATION_RESEARCH_NOTIFICATION},
        {Texts::SETTINGS_NOTIFICATION_WORKER_READY, LocalSettings::WORKER_FINISHED_NOTIFICATION},
        {Texts::SETTINGS_NOTIFICATION_CANDIDATES_AVAILABLE, LocalSettings::NEW_WORKERS_NOTIFICATION},
        {Texts::SETTINGS_SOUNDS, LocalSettings::SOUNDS},
    };
    for (const auto& [title, setting] : switches) {
        // The expected state comes from the state before, because the candidates switch turns on
        // where the others turn off.
        const bool before = LocalSettings::isOn(setting);
        // On the box itself, which must not flip a second time.
        app->tap({440, app->whereIsText(title).y});
        EXPECT_EQ(LocalSettings::isOn(setting), !before) << title;
        EXPECT_EQ(isTicked(title), !before) << title;
    }
    EXPECT_FALSE(Sounds::musicOn());
    EXPECT_FALSE(Sounds::soundsOn());
    EXPECT_THAT(app->audio.takePlayed(), IsEmpty());

    reopenAfter(1);
    app->open(BuildingId::SETTINGS, OPTIONS);
    // After all seven were flipped, the candidates switch is the one left on, and it must still be
    // so in a new session.
    EXPECT_EQ(app->findImage("checkbox_checked").size(), 1U);
}

TEST_F(Settings, ANotificationsSwitchCancelsItAndPlansItAgain) {
    // A running course is needed, as without one there would be no notification to cancel or plan.
    open(OPTIONS, Saves::settled({{"eduActive", true}, {"eduReadyTime", Saves::NOW + 600}}));
    const auto isPending = [&] {
        return std::ranges::any_of(app->notifications->pending, [](const auto& entry) {
            return entry.second.title == Texts::SN_EDUCATION_FINISHED_TITLE;
        });
    };
    // The switch starts on, so the first tap cancels the notification, the second plans it again
    // and the third cancels it once more.
    for (const bool on : {false, true, false}) {
        app->tapText(Texts::SETTINGS_NOTIFICATION_EDURES_READY);
        EXPECT_EQ(isPending(), on);
    }
}

TEST_F(Settings, AFingerMayWanderLessThanTwentyPixels) {
    startWith({.record = Saves::settled(), .machine = {.size = {480, 640}}});
    app->open(BuildingId::SETTINGS, OPTIONS);
    // The limit itself no longer counts as a tap: 19 pixels flip the switch and 20 do not, upwards
    // as well as sideways.
    for (const auto& [way, taps] :
         {std::pair(Point{0, -19}, true), {{19, 0}, true}, {{0, -20}, false}, {{-20, 0}, false}}) {
        const bool before = Sounds::soundsOn();
        // The row is looked up in each round, so that no case depends on where the drag before it
        // left the page.
        const Point row = app->whereIsText(Texts::SETTINGS_SOUNDS);
        app->drag(row, row + way);
        app->settle();
        EXPECT_EQ(Sounds::soundsOn() != before, taps) << way.x << " " << way.y;
    }
}

TEST_F(Settings, SigningInAndOutLocksTheGameUntilTheAnswer) {
    openWithGameServices();
    const struct {
        std::string row, request;
        EventType<> answer;
        // The steps build on one another: the row left by one answer is the row tapped in the next
        // step. Reordering them would look for a row that is not there.
        std::string rowAfter;
    } steps[] = {
        {Texts::SETTINGS_LOGIN, "signIn", GameService::SIGN_IN_FAILED, Texts::SETTINGS_LOGIN},
        {Texts::SETTINGS_LOGIN, "signIn", GameService::SIGN_IN_SUCCEEDED, Texts::SETTINGS_LOGOUT},
        {Texts::SETTINGS_LOGOUT, "signOut", GameService::SIGN_OUT_SUCCEEDED, Texts::SETTINGS_LOGIN},
    };
    for (const auto& [row, request, answer, rowAfter] : steps) {
        app->gameService->takeCalls();
        app->tapText(row);
        EXPECT_THAT(app->gameService->takeCalls(), ElementsAre(request));
        // Between request and answer the tap on the sounds switch must be swallowed; once the
        // answer has arrived, the same tap must work again.
        EXPECT_FALSE(takesTaps());
        app->gameService->dispatchEvent(answer);
        app->settle();
        EXPECT_TRUE(app->showsText(rowAfter));
        EXPECT_TRUE(takesTaps());
    }
}

TEST_F(Settings, TheSignInLockIsReleasedWhenTheRowIsStaleOrGone) {
    openWithGameServices();
    // The service signs in without being asked, while the page still shows the login row. Tapping
    // that stale row must not leave the game locked.
    app->gameService->dispatchEvent(GameService::SIGN_IN_SUCCEEDED);
    app->tapText(Texts::SETTINGS_LOGIN);
    app->settle();
    EXPECT_TRUE(takesTaps());

    app->tapText(Texts::SETTINGS_LOGOUT);
    // The page is closed while the sign-out is pending, so the answer finds no row to update and
    // still has to release the lock.
    shell().closeScreen();
    app->settle();
    app->gameService->dispatchEvent(GameService::SIGN_OUT_SUCCEEDED);
    app->open(BuildingId::SETTINGS, OPTIONS);
    EXPECT_TRUE(takesTaps());
}

TEST_F(Settings, WithoutServicesThereIsNoSignInAndTheSwitchesStillWork) {
    startWith({.record = Saves::settled(), .services = false});
    app->open(BuildingId::SETTINGS, OPTIONS);
    EXPECT_FALSE(app->showsText(Texts::SETTINGS_LOGIN) || app->showsText(Texts::SETTINGS_LOGOUT));
    EXPECT_TRUE(app->showsTextWith("The Brisfolk v. 1.14"));
    app->tapText(Texts::SETTINGS_NOTIFICATION_CANDIDATES_AVAILABLE);
    EXPECT_TRUE(LocalSettings::isOn(LocalSettings::NEW_WORKERS_NOTIFICATION));
}

TEST_F(Settings, TheCommunityRowOpensNothingButAWebAddress) {
    open(OPTIONS);
    app->tapText(Texts::SETTINGS_DISCORD);
    // The link comes from the build settings, so both outcomes are covered: an address that is
    // opened as it is, or a traced message and no link opened.
    if (isWebAddress(BuildSettings::COMMUNITY_LINK)) {
        EXPECT_THAT(app->system.links, ElementsAre(BuildSettings::COMMUNITY_LINK));
    } else {
        EXPECT_THAT(app->system.links, IsEmpty());
        EXPECT_THAT(app->system.traced, Contains(HasSubstr("community link")));
    }
}

TEST_F(Settings, ANewCareerStartsOnlyWhenItIsConfirmed) {
    open(OPTIONS, Saves::settled({{"credits", 777}}));
    app->tapText(Texts::SETTINGS_RESTART);
    app->settle();
    // A tap beside the question counts as a refusal, so the salary of 1.5 stays.
    app->tap({5, 400});
    app->settle();
    EXPECT_EQ(data().salary, 1.5);

    app->tapText(Texts::SETTINGS_RESTART);
    app->settle();
    app->tapText(Texts::BUTTON_YES);
    app->settle();
    EXPECT_EQ(data().salary, 0);
    // The new career resets the salary but not the gems.
    EXPECT_EQ(data().credits, 777);
    EXPECT_EQ(app->findAll<AvatarCreationPopup>().size(), 1U);
    EXPECT_THAT(app->analyticsLog->takeCalls(), Contains(R"(Progress {"age":0,"type":"restart","value":0})"));
}

TEST_F(Settings, ALanguageSwitchKeepsTheLife) {
    open(LANGUAGE, Saves::late({{"eduReadyTime", 1}, {"researchReadyTime", 1}, {"energy", 50.5}}));
    EXPECT_TRUE(isTicked("English"));
    const auto life = [] {
        Json record = data().capture();
        // Cash and energy change with time, so they would spoil an exact comparison; they are
        // checked below with a tolerance.
        for (const char* accruing : {"cash", "energy"})
            record.erase(accruing);
        return record.dump();
    };
    const auto candidates = [] {
        std::vector<std::string> names;
        for (const CV& cv : game().jobsAndEducation().getCVs())
            names.push_back(cv.name);
        return names;
    };
    const std::string before = life();
    const std::vector<std::string> cvs = candidates();
    // Two empty lists would be equal as well, so there must be candidates for the comparison to
    // mean something.
    ASSERT_FALSE(cvs.empty());
    const double cash = data().cash();
    const double energy = data().energy();
    app->tapText("Polski");
    // Compared straight after the tap, before settle() lets time pass and the life move on by
    // itself.
    EXPECT_EQ(life(), before);
    EXPECT_NEAR(data().cash(), cash, 100);
    // An energy of 50.5 may drop to 50, which the tolerance of 1 allows.
    EXPECT_NEAR(data().energy(), energy, 1) << "only its fraction goes, as at every start";
    EXPECT_EQ(candidates(), cvs);
    app->settle();
    EXPECT_EQ(app->openBuilding(), BuildingId::NONE);

    // The second session shows that the language was stored and not just applied to the running
    // game.
    reopenAfter(1);
    app->open(BuildingId::SETTINGS, LANGUAGE);
    EXPECT_TRUE(app->showsText("Język"));
    EXPECT_TRUE(isTicked("Polski"));
    EXPECT_FALSE(isTicked("English"));
}

} // namespace
} // namespace brisfolk
