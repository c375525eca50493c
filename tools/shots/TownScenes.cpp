/*
 * Takes pictures of the town, the job list and the candidates. Some states come from the record
 * and others from local settings, which are kept apart from it and are written before the boot or
 * while the game runs. Results that depend on luck are fixed by scripting the chance just before
 * the tap that draws it.
 */
#include "Scenes.h"
#include "core/managers/career/CV.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/LocalSettings.h"

namespace brisfolk {
namespace {

// Relies on every tap taking one button out of sight at once, since the loop ends only when none
// is left. It does nothing but settle when there are no tasks.
void dismissTasks(GameHarness& app) {
    while (app.showsImage("remove_button"))
        app.tapImage("remove_button");
    app.settle();
}

const Scene TOWN("town", [](Studio& studio) {
    GameHarness& first = studio.start(Saves::newcomer());
    studio.shoot("town-first-task");
    first.tapImage("bank_blured");
    first.settle();
    studio.shoot("town-locked-building");

    // Without investments, and with the tasks out of the way of the buildings.
    dismissTasks(studio.start(Saves::settled({{"investments", Data::Investments{}}})));
    studio.shoot("town-early");

    GameHarness& app = studio.start(Saves::late({{"eduActive", true}, {"eduReadyTime", Saves::NOW + 1e6}}));
    LocalSettings::setproperty(LocalSettings::NEW_WORKERS_NOTIFICATION, true);
    // The setting was changed after the start, so a page is opened and closed to bring the town up
    // anew. The same is done after the free lottery.
    app.open(BuildingId::EMPLOYMENT_OFFICE);
    app.closeScreen();
    studio.shoot("town-late-tasks");
    game().progress().freeLottery();
    app.open(BuildingId::EMPLOYMENT_OFFICE);
    app.closeScreen();
    studio.shoot("town-late-tasks-undimmed");
    dismissTasks(app);
    studio.shoot("town-late");
    app.tapImage("street_sign");
    app.settle();
    studio.shoot("town-suburbs");
});

// The row must be scrolled into sight before it can be tapped. The draw replaces whatever was
// scripted before.
void apply(GameHarness& app, const std::string& job, double draw) {
    app.scrollTo(job);
    app.chance.scripted = {draw};
    app.tapInRow(job, Texts::BUTTON_APPLY);
}

const Scene JOBS("jobs", [](Studio& studio) {
    GameHarness& first = studio.start(Saves::newcomer());
    first.open(BuildingId::EMPLOYMENT_OFFICE);
    // A draw of 0 gets the job, while 0.8 for the servant below is refused.
    apply(first, Texts::CLEANER, 0);
    first.settle();
    studio.shoot("jobs-first-job");

    GameHarness& app =
        studio.start(Saves::settled({{"position", "a|1|0"}, {"salary", 0.2}, {"eduLevel", 3}}));
    app.open(BuildingId::EMPLOYMENT_OFFICE);
    app.settle();
    studio.shoot("jobs-early");
    apply(app, Texts::SERVANT, 0.8);
    // The wheel is still in sight after 6500; the refusal is taken at 8000 in all.
    app.advance(6500);
    studio.shoot("jobs-wheel");
    app.advance(1500);
    studio.shoot("jobs-refused");

    GameHarness& late = studio.start(Saves::late({{"salary", 3}}));
    late.open(BuildingId::EMPLOYMENT_OFFICE);
    late.settle();
    studio.shoot("jobs-late");
});

// Tests the room in a row: long names and three skills at once, a large income, and a short entry
// to compare with. Parameters stand in the order of the skills, so 25 belongs to the first.
void storeWordyBatch(StageHarness&) {
    using enum ManagerSkill;
    const std::vector<CV> batch{
        {.id = 0,
         .name = "Alexandria Montgomery",
         .loss = 12.5,
         .skills = {DECREASE_WORKERS_LOSS, MULTIPLY_WORK, INCREASE_INCOME},
         .params = {25, 2, 30}},
        {.id = 1, .name = "Maximilian Richardson", .loss = 10.25, .time = 1440, .income = 2'875'000},
        {.id = 2, .name = "Amy Lee", .loss = 0.05, .time = 30, .income = 108}};
    LocalSettings::setproperty(LocalSettings::CVS, encodeCVs(batch));
    // Dated at the moment of the start, so that the batch is a new one.
    LocalSettings::setproperty(LocalSettings::CVS_TIME, Saves::NOW);
}

const Scene CANDIDATES("candidates", [](Studio& studio) {
    studio.start(Saves::late()).open(BuildingId::EMPLOYMENT_OFFICE, 2);
    studio.shoot("candidates-late");

    // The batch is stored before the boot, because the candidates are loaded as the game starts.
    studio
        .startWith(
            {.record = Saves::late({{"workerSlot", 2}, {"credits", 5}}), .beforeBoot = storeWordyBatch})
        .open(BuildingId::EMPLOYMENT_OFFICE, 2);
    studio.shoot("candidates-no-place");
});

} // namespace
} // namespace brisfolk
