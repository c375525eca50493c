/*
 * Lists the current job offers, with a heading wherever the required course changes, and scrolls
 * to the first row that is enabled. The list is built anew when the player's level changes, while
 * a new position, or a penalty that starts or ends, updates the rows in place. `currentLevel` and
 * `isPenalty` remember what the rows were last drawn for, so that other changes of experience and
 * penalty are passed over.
 */
#include "core/view/screens/jobs/JobsSection.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/GameContext.h"
#include "core/view/screens/jobs/JobOfferBlockGroup.h"
#include "platform/controls/ScrollContainer.h"

#include <algorithm>

namespace brisfolk {
namespace {

/// Names the course that the offers below it require.
class JobOfferHeaderGroup : public DisplayObjectGroup {
public:
    static constexpr int HEIGHT = 50;

    JobOfferHeaderGroup(const std::string& school, Sprite& container) : DisplayObjectGroup(container) {
        auto& text = add<ExtTextField>("DSDL");
        text.setText(Texts::JOBS_REQUIRED_EDUCATION + school);
        text.fitWidth(GameContext::WIDTH - 2 * Style::CONTENT_MARGIN);
        setChildPosition(text, Style::CONTENT_MARGIN, (HEIGHT - text.height()) / 2 - 1);
    }
};

std::string requiredCourse(const JobOffer& offer) {
    // The comparison counts as 1 for a basic offer and 0 otherwise: a basic level 3 looks up
    // course 2, and level 3 of another branch course 3.
    return Courses::getCourseName(offer.eduType, offer.eduLevel - (offer.eduType == EducationType::BASIC));
}

bool inSameGroup(const JobOffer& a, const JobOffer& b) {
    return a.eduType == b.eduType && a.eduLevel == b.eduLevel;
}

} // namespace

JobsSection::JobsSection(bool active) : Section("JobsSection", Texts::EMPLOYMENT_SECTION_OFFERS, active) {
    Data& data = player().data();
    addListener(data, changed(&Data::xp), &JobsSection::onXP);
    addListener(data, changed(&Data::position), &JobsSection::updateRows);
    addListener(data, changed(&Data::xpPenalty), &JobsSection::onPenalty);
    build();
}

void JobsSection::build() {
    // `onXP` and `onPenalty` compare with these two, so they are taken afresh at each build.
    currentLevel = player().getLevel();
    isPenalty = player().data().xpPenalty > 0;
    rows.clear();
    clearRows();

    const std::vector<JobOffer> offers = game().jobsAndEducation().getCurrentJobOffers();
    for (std::size_t index = 0; index < offers.size(); ++index) {
        // The first group has no heading, since nothing stands before it. Offers of one group must
        // be adjacent, or their heading would appear twice.
        if (index > 0 && !inSameGroup(offers[index], offers[index - 1])) {
            // A heading does not go through `addRow`, so `nextRowY` has to be moved on by hand.
            own<JobOfferHeaderGroup>(requiredCourse(offers[index]), container()).setY(nextRowY);
            nextRowY += JobOfferHeaderGroup::HEIGHT;
        }
        rows.push_back(&addRow<JobOfferBlockGroup>(offers[index]));
    }
    considerExtender();

    // Stops 20 above the row. If no row is enabled, the page is not scrolled.
    if (const auto open = std::ranges::find_if(rows, &JobOfferBlockGroup::isEnabled); open != rows.end())
        scroller().scrollToPosition((*open)->y() - 20, 1);
}

void JobsSection::updateRows() {
    for (JobOfferBlockGroup* row : rows)
        row->update();
}

void JobsSection::onXP() {
    if (player().getLevel() != currentLevel)
        build();
}

void JobsSection::onPenalty() {
    const bool running = player().data().xpPenalty > 0;
    // Stores the new state and compares the old one: a fall from 30 to 29 does nothing, one from 1
    // to 0 updates the rows. The percentage in between is refreshed by each row's own listener.
    if (std::exchange(isPenalty, running) != running)
        updateRows();
}

} // namespace brisfolk
