/*
 * Runs a table of buttons through one scenario: three taps on the same spot without a pause, a
 * check that one of them counted, then a single tap after the screen has settled and a second
 * check. A case brings its own save, screen, button finder and two conditions, so a new button
 * needs only a new entry in the table. The conditions read the player's data and not the screen.
 */
#include "core/managers/market/StockExchange.h"
#include "support/game/GameTest.h"

#include <cmath>

namespace brisfolk {
namespace {

/// A button that comes to mean something else under the finger, or that sells for gems: a quick run of taps
/// counts as its first, and only a fresh tap goes on to the next thing.
struct Case {
    // Also becomes the test's name through PrintTo, so it has to be unique and made of letters,
    // digits or underscores, without spaces.
    std::string what;
    Json (*save)(const Json&);
    Json changes;
    BuildingId building;
    int section;
    /// Gets the row ready, and answers where its button is.
    std::function<Point(GameHarness&)> button;
    /// What the first tap leaves, and what a fresh tap then leaves.
    std::function<bool()> afterFirst;
    std::function<bool()> afterFresh;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

const Data& data() {
    return player().data();
}

/// The place of `label` on the row that shows `rowText`.
Point inRow(GameHarness& app, std::string_view rowText, std::string_view label) {
    app.scrollTo(rowText);
    const double rowY = app.whereIsText(rowText).y;
    std::vector<Sighting> found = app.findText(label);
    // The label may stand on several rows, so the one nearest in height to the row's text wins. If
    // the label is not shown at all, at(0) below throws and the test fails there.
    std::ranges::sort(found, {}, [rowY](const Sighting& s) { return std::abs(s.spot.y - rowY); });
    return found.at(0).spot;
}

class DoubleTap : public GameTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DoubleTap, TakesOnlyTheFirstMeaningUntilAFreshTap) {
    const Case& c = GetParam();
    start(c.save(c.changes));
    if (c.building != BuildingId::NONE)
        app->open(c.building, c.section);
    // Found once and used for all four taps: the finger stays where it is while the button under
    // it may change or go.
    const Point at = c.button(*app);
    app->tap(at);
    // No settling between these taps; with it each would count as a fresh one.
    app->tap(at);
    app->tap(at);
    app->settle();
    EXPECT_TRUE(c.afterFirst());

    app->tap(at);
    app->settle();
    EXPECT_TRUE(c.afterFresh());
}

// The gem cases show by the sum how many taps counted. Extra cash takes 60: from 200 one tap
// leaves 140 and the fresh one 80, while three counted taps would leave 20. A refresh takes 80:
// 500, 420, 340. For the loan and the course the fresh tap undoes the first state: the loan is
// gone, the course no longer active.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DoubleTap,
    ::testing::Values(Case{"ExtraCash",
                           Saves::late,
                           {{"credits", 200}},
                           BuildingId::NONE,
                           0,
                           [](GameHarness&) {
                               return Point{240 + 128, GameContext::HEIGHT - 80.0};
                           },
                           [] { return data().credits == 140; },
                           [] { return data().credits == 80; }},
                      Case{"Refresh",
                           Saves::late,
                           {{"credits", 500}},
                           BuildingId::EMPLOYMENT_OFFICE,
                           2,
                           [](GameHarness& app) { return app.whereIsText("Refresh now!"); },
                           [] { return data().credits == 420; },
                           [] { return data().credits == 340; }},
                      Case{"Loan",
                           Saves::settled,
                           {{"investments", {1, 0, 0, 0, 0, 0, 0, 0}}},
                           BuildingId::BANK,
                           3,
                           [](GameHarness& app) { return inRow(app, "$800", "Get"); },
                           [] { return data().loans.size() == 1 && std::abs(data().cash() - 1760) < 5; },
                           [] { return data().loans.empty(); }},
                      Case{"Enroll",
                           Saves::settled,
                           {{"eduLevel", 1}, {"position", ""}},
                           BuildingId::UNIVERSITY,
                           0,
                           [](GameHarness& app) { return app.whereIsText("Enroll"); },
                           [] { return data().eduActive && data().expances == 0; },
                           [] { return !data().eduActive && data().expances == 60; }},
                      Case{"BuyWithoutMax", Saves::settled, Json::object(), BuildingId::STOCK, 0,
                           [](GameHarness& app) {
                               // The row's controls lie 185 below the name of the stock. The tap
                               // at 205 prepares the row and has to settle, or it would belong to
                               // the quick run at 410. That run must leave no shares and the cash
                               // unspent; the fresh tap is the one that buys.
                               const double controls = app.whereIsText(StockExchange::getName(0)).y + 185;
                               app.tap({205, controls});
                               app.settle();
                               return Point{410, controls};
                           },
                           [] { return data().securities[0] == 0 && data().cash() >= 1000; },
                           [] { return data().securities[0] > 0; }}),
    ::testing::PrintToStringParamName());

} // namespace
} // namespace brisfolk
