/*
 * Lists the CVs on offer under a header row and keeps the rows in step with them. An unlocked page
 * builds its rows once and then listens: a change of the workers updates the rows in place, while
 * a change of the CVs either slides out the rows that have lost theirs or builds the list anew and
 * fades it in. `rows` holds the candidate rows from top to bottom, without the header.
 */
#include "core/view/screens/jobs/CandidatesSection.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/GameContext.h"
#include "core/view/screens/jobs/CandidateBlock.h"
#include "core/view/screens/jobs/CandidatesHeaderGroup.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr int FIRST_ROW_Y = Style::BLOCK_MARGIN_TOP + HeaderGroup::HEIGHT + Style::BLOCK_SEPARATION;

} // namespace

CandidatesSection::CandidatesSection(bool active)
    : Section("CandidatesSection", Texts::EMPLOYMENT_SECTION_CANDIDATES, active) {
    // A locked page returns before it builds or listens, so a slot gained later does not fill this
    // object.
    _isLocked = player().data().workerSlot == 0;
    if (_isLocked)
        return;
    build(game().jobsAndEducation().getCVs());
    addListener(player().data(), changed(&Data::workers), &CandidatesSection::updateRows);
    addListener(game().events(), JobsAndEducation::CVS_CHANGE, &CandidatesSection::onCVsChange);
}

std::string CandidatesSection::lockExplanation() const {
    return Texts::INSTRUCTION_UNLOCK_CANDIDATES;
}

void CandidatesSection::build(const std::vector<CV>& cvs) {
    // The pointers go first, so that none is left to a row that has been cleared.
    rows.clear();
    clearRows();
    addRow<CandidatesHeaderGroup>();
    nextRowY = FIRST_ROW_Y;
    for (const CV& cv : cvs)
        rows.push_back(&addRow<CandidateBlock>(cv));
    considerExtender();
}

void CandidatesSection::updateRows() {
    for (CandidateBlock* row : rows)
        row->update();
}

void CandidatesSection::onCVsChange() {
    const std::vector<CV>& cvs = game().jobsAndEducation().getCVs();
    // Only a shrinking list counts as a removal: 5 rows and 4 CVs slide one out, while 5 rows and
    // 5 CVs are built anew.
    if (rows.size() > cvs.size())
        return removeRowsMissingFrom(cvs);
    build(cvs);
    fadeRowsIn();
}

void CandidatesSection::fadeRowsIn() {
    for (int index = 0; index < std::ssize(rows); ++index) {
        rows[index]->setAlpha(0);
        tween(*rows[index], 0.3, {.alpha = 1}, {.delay = index / 20.0});
    }
}

void CandidatesSection::removeRowsMissingFrom(const std::vector<CV>& cvs) {
    // `rows` starts again from empty and takes back the rows that stay, so one that is sliding out
    // gets no more updates.
    const std::vector<CandidateBlock*> before = std::exchange(rows, {});
    std::optional<int> lastRemoved;
    double y = FIRST_ROW_Y;
    for (int index = 0; index < std::ssize(before); ++index) {
        CandidateBlock& row = *before[index];
        if (std::ranges::find(cvs, row.id(), &CV::id) == cvs.end()) {
            row.disable();
            tween(row, 0.3, {.x = -GameContext::WIDTH},
                  {.delay = 0.1, .onComplete = [this, &row] { drop(row); }});
            lastRemoved = index;
            continue;
        }
        // Rows above the first gap stay put. Below a gap the delay grows with the distance from
        // it: the next row waits 0.2 + 1/30 s, the one after it 0.2 + 2/30 s.
        if (lastRemoved)
            tween(row, 0.4, {.y = y},
                  {.ease = Ease::bounceOut, .delay = 0.2 + (index - *lastRemoved) / 30.0});
        y += row.height() + Style::BLOCK_SEPARATION;
        rows.push_back(&row);
    }
}

} // namespace brisfolk
