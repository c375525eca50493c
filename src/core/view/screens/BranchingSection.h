#pragma once

#include "core/view/screens/Section.h"

#include <vector>

namespace brisfolk {

/// A page that lists one stretch of a tree, of courses or of researches. When the player reaches a fork or
/// takes one, a single row stays and rises to the top, the others slide away, and the page is built anew.
class BranchingSection : public Section {
protected:
    using Section::Section;

    /// Makes the rows of the stretch that the player is on now, each with `addStep`.
    virtual void addSteps() = 0;

    template <class Row, class Step>
    void addStep(const Step& step) {
        blocks.push_back(&addRow<Row>(step));
    }

    void prepareView();
    /// `kept` is the index of the row that stays. With `fadeIn` the new rows below it enter one by one.
    void advance(std::ptrdiff_t kept, bool fadeIn);

private:
    void fadeRowsIn();

    std::vector<DisplayObjectGroup*> blocks;
};

} // namespace brisfolk
