/*
 * Plays the game by what is visible on the screen, apart from reading cash and energy and
 * scripting the chance. Most moves settle after a tap, so that the next one finds the page at
 * rest. `tutorial` returns its moves as a list in which each builds on the state that the one
 * before has left, so they have to be played in order with none left out. The caller plays a step
 * and then compares the game with its `step` and `shown`. The functions in the list use this
 * object, which must outlive them.
 */
#pragma once

#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace brisfolk {

/// What a player does with a finger, in the small steps that the long play tests share, and the new player's
/// road through the tutorial. It plays whichever game `app` holds, also after a restart.
class Moves {
public:
    explicit Moves(std::optional<GameHarness>& app) : app(app) {}

    static Point workButton() { return {240, GameContext::HEIGHT - 80.0}; }

    void enter(std::string_view building) {
        app->tapImage(building);
        app->settle();
    }
    void leave() {
        app->tapImage("close_button");
        app->settle();
    }
    void tapAnywhere() {
        app->tap({240, 400});
        app->settle();
    }

    /// Taps the `label` nearest to `text`, which may be beside it or above it.
    void tapNear(std::string_view text, std::string_view label) {
        app->scrollTo(text);
        const Point at = app->whereIsText(text);
        // Measures in both directions, unlike `tapInRow`, which compares heights only, so labels
        // side by side are told apart as well.
        const auto distance = [&](Point p) { return std::hypot(p.x - at.x, p.y - at.y); };
        Point nearest = app->whereIsText(label);
        for (std::size_t i = 1; i < app->findText(label).size(); ++i)
            if (const Point other = app->whereIsText(label, i); distance(other) < distance(nearest))
                nearest = other;
        app->tap(nearest);
        app->settle();
    }

    /// Wins the job whatever its chance, and takes the news.
    void applyFor(const std::string& job) {
        enter("employment_agency");
        // Has to be set before the tap on "Apply", which sets the application going.
        app->chance.scripted = {0};
        app->tapInRow(job, "Apply");
        // The "OK" must be in sight after these 8 seconds, or `tapText` throws.
        app->advance(8000);
        app->tapText("OK");
        app->settle();
        leave();
    }

    void study(double seconds) {
        enter("university");
        app->tapText("Enroll");
        // The time passes with the university page open: `study(121)` advances the clock by
        // 121,000 ms before it leaves.
        app->advance(seconds * 1000);
        leave();
    }

    /// Holds the work button, and refills the energy whenever it runs out.
    void earn(double cash) {
        // `cash` is the balance to reach, not a sum to add: with 15 in hand, `earn(20)` needs only
        // 5 more. The limit of 100 holds makes a game that pays nothing fail at the check below
        // instead of looping forever.
        for (int holds = 0; holds < 100 && player().data().cash() < cash; ++holds) {
            app->hold(workButton(), 5000);
            if (player().data().energy() < 1) {
                // `tapImage` throws when the icon is not in sight, so the page gets time to come
                // to rest first.
                app->settle();
                app->tapImage("icon_energy_big");
            }
        }
        app->settle();
        // A failed ASSERT returns from this function only. The move that called `earn` goes on
        // with its next line.
        ASSERT_GE(player().data().cash(), cash);
    }

    /// One move of the tutorial: it leaves the tutorial at `step`, with `shown` on the screen.
    struct Step {
        const char* what;
        std::function<void()> play;
        // The number after the move. It can stay as it was, as at 3 when primary school begins, or
        // skip one, as from 5 to 7 after secondary school.
        int step;
        std::string shown;
    };

    /// From the avatar popup of an empty data folder to the end of the tutorial.
    std::vector<Step> tutorial();

private:
    // Refers to the optional and not to the harness in it, so a harness put there later is found
    // too. The optional must outlive this object.
    std::optional<GameHarness>& app;
};

// Defined in a header outside the class, so it must be `inline` for several source files to
// include it.
inline std::vector<Moves::Step> Moves::tutorial() {
    return {
        {"make the avatar",
         [&] {
             app->tapText(Texts::BUTTON_CONTINUE);
             app->settle();
             ASSERT_TRUE(app->showsTextWith(Texts::INSTRUCTION_INTRO));
             tapAnywhere();
         },
         0, Texts::INSTRUCTION_GET_FIRST_JOB},
        {"take the first job",
         [&] {
             app->tapText(Texts::INSTRUCTION_GET_FIRST_JOB);
             app->settle();
             app->tapInRow(Texts::CLEANER, "Apply");
             app->settle();
             app->tapText("OK");
             app->settle();
             leave();
         },
         1, ""},
        {"work once",
         [&] {
             app->tap(workButton());
             app->settle();
         },
         2, Texts::INSTRUCTION_EARN_20_DOLLARS},
        {"earn $20", [&] { earn(20); }, 3, Texts::INSTRUCTION_FINISH_PRIMARY_SCHOOL},
        {"begin primary school",
         [&] {
             // Enrolling does not move the tutorial on by itself: it stays at 3 until the next
             // move has let 40 seconds pass.
             enter("university");
             app->tapText("Enroll");
             leave();
         },
         3, Texts::INSTRUCTION_FINISH_PRIMARY_SCHOOL},
        {"finish it", [&] { app->advance(40'000); }, 4, Texts::INSTRUCTION_GET_LEVEL_2_JOB},
        {"become a driver", [&] { applyFor(Texts::DRIVER); }, 5, Texts::INSTRUCTION_FINISH_SECONDARY_SCHOOL},
        {"go to secondary school", [&] { study(121); }, 7, Texts::INSTRUCTION_BUY_PRESTIGE_ITEM},
        {"buy a shirt",
         [&] {
             // Brings the balance to the price of the item below. With 20 or more in hand already,
             // the work button is not held at all.
             earn(20);
             enter("shop");
             tapNear("$20", "Buy");
             leave();
         },
         8, Texts::INSTRUCTION_GET_LEVEL_3_JOB},
        {"become a telemarketer", [&] { applyFor(Texts::TELEMARKETER); }, 9,
         Texts::INSTRUCTION_BUY_INVESTMENTS},
        {"invest and see the loans",
         [&] {
             earn(85);
             enter("bank");
             tapNear(Texts::INVESTMENTS[0], "Buy");
             app->tapText("Loans");
             app->settle();
             ASSERT_TRUE(app->showsText(Texts::INSTRUCTION_LOAN));
             leave();
         },
         11, Texts::INSTRUCTION_BUY_SECURITIES},
        {"buy shares",
         [&] {
             enter("stock");
             tapNear("McDoland's", "Buy");
             ASSERT_TRUE(app->showsTextWith(Texts::INSTRUCTION_STOCK));
             // This tap comes before `leave`, which throws when it cannot see the close button.
             tapAnywhere();
             leave();
         },
         12, ""},
        {"sell them",
         [&] {
             enter("stock");
             tapNear("McDoland's", "Sell");
             leave();
         },
         13, Texts::INSTRUCTION_DISCOVER_HOF},
        {"claim a challenge",
         [&] {
             enter("hall_of_fame");
             ASSERT_TRUE(app->showsTextWith(Texts::INSTRUCTION_HOF));
             tapAnywhere();
             ASSERT_TRUE(app->showsText(Texts::INSTRUCTION_CHALLENGES));
             app->tapText("Challenges");
             app->settle();
             // Looks again after each claim, so it copes with whatever number of buttons is in
             // sight, and with none. It ends only when no "Claim" can be seen.
             while (app->showsText("Claim")) {
                 app->tapText("Claim");
                 app->settle();
             }
         },
         15, Texts::INSTRUCTION_SUMMARY},
        {"look at the summary",
         [&] {
             // The avatar opens a page, and `leave` closes it again, so that the last move does
             // not start behind it.
             app->tapImage("avatar_bg");
             app->settle();
             leave();
         },
         17, Texts::INSTRUCTION_FINISHED_TUTORIAL},
        {"hear the news",
         [&] {
             app->tapText(Texts::BUTTON_CONTINUE);
             app->settle();
         },
         18, ""},
    };
}

} // namespace brisfolk
