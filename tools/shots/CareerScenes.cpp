/*
 * Takes pictures of the university, the research page and the staff page. Pages that need nothing
 * but a record go through `shootPage`; where a popup has to be tapped open, the scene starts the
 * game itself and keeps it. Times are set relative to `Saves::NOW`, so that a course or a research
 * is running or ready when the game starts.
 */
#include "Scenes.h"
#include "core/utils/TextCase.h"

namespace brisfolk {
namespace {

// Does not answer the game, so a scene that wants to go on from this page must start its own.
void shootPage(Studio& studio, const std::string& name, const Json& record, BuildingId building,
               int section = 0) {
    studio.start(record).open(building, section);
    studio.shoot(name);
}

const Scene UNIVERSITY("university", [](Studio& studio) {
    // Puts the page's name in front, so "early" is saved as "university-early".
    const auto shoot = [&](const std::string& name, const Json& record) {
        shootPage(studio, "university-" + name, record, BuildingId::UNIVERSITY);
    };
    shoot("early", Saves::settled());
    shoot("running",
          Saves::settled({{"eduLevel", 2}, {"eduActive", true}, {"eduReadyTime", Saves::NOW + 70}}));
    shoot("branches", Saves::settled({{"eduLevel", 4}}));
    // The same education as in "branches" but with another position, for which the choice is
    // refused.
    GameHarness& refused = studio.start(Saves::settled({{"eduLevel", 4}, {"position", "a|1|0"}}));
    refused.open(BuildingId::UNIVERSITY);
    refused.tapText(Texts::BUTTON_CHOOSE);
    refused.settle();
    studio.shoot("university-refused");
    shoot("late", Saves::late({{"eduLevel", 1}, {"eduActive", true}, {"eduReadyTime", Saves::NOW + 9000}}));
});

const Scene RESEARCH("research", [](Studio& studio) {
    const auto shoot = [&](const std::string& name, const Json& record) {
        shootPage(studio, "research-" + name, record, BuildingId::OFFICE, 1);
    };
    shoot("early", Saves::settled({{"eduLevel", 4}}));
    // The record of "early" again, this time with the game at hand for tapping.
    GameHarness& early = studio.start(Saves::settled({{"eduLevel", 4}}));
    early.open(BuildingId::OFFICE, 1);
    // The text is looked for with its first letter raised.
    early.tapText(upperCaseFirst(Texts::COMPANY_SECTION_OFFICE));
    early.settle();
    studio.shoot("research-office-locked");

    GameHarness& studying = studio.start(Saves::settled(
        {{"eduType", "b"}, {"eduLevel", 1}, {"eduActive", true}, {"eduReadyTime", Saves::NOW + 5000}}));
    studying.open(BuildingId::OFFICE, 1);
    studio.shoot("research-studying");
    // The page has several such buttons, so the one in the row of the first research is named. The
    // course is still running, with 5000 to go, and the tap brings up the popup about it.
    studying.tapInRow(Texts::RESEARCH_1_1, Texts::BUTTON_RESEARCH);
    studying.settle();
    studio.shoot("popup-finish-study");

    shoot("branches", Saves::late({{"companyLevel", 3}}));
    shoot("running", Saves::late({{"companyType", "f"},
                                  {"companyLevel", 1},
                                  {"researchActive", true},
                                  {"researchReadyTime", Saves::NOW + 100'000}}));

    // The research was due 5 before the start, so its reward can be claimed at once.
    GameHarness& app =
        studio.start(Saves::late({{"researchActive", true}, {"researchReadyTime", Saves::NOW - 5}}));
    app.open(BuildingId::OFFICE, 1);
    studio.shoot("research-ready");
    app.tapText(Texts::BUTTON_CLAIM_REWARD);
    app.settle();
    studio.shoot("popup-research-reward");
});

const Scene STAFF("staff", [](Studio& studio) {
    shootPage(studio, "staff-early",
              Saves::settled({{"eduLevel", 4}, {"companyLevel", 1}, {"workerSlot", 1}}), BuildingId::OFFICE,
              2);

    // Started anew, because the first part kept no game to tap in.
    GameHarness& app = studio.start(Saves::late());
    app.open(BuildingId::OFFICE, 2);
    studio.shoot("staff-late");
    app.tapImage("remove_button");
    app.settle();
    studio.shoot("popup-fire");
});

} // namespace
} // namespace brisfolk
