#include "core/view/screens/BranchingSection.h"

#include "core/data/Style.h"

namespace brisfolk {
namespace {

constexpr double LEAVE_DELAY = 0.3;
constexpr int ENTRY_DROP = 30;

} // namespace

void BranchingSection::prepareView() {
    blocks.clear();
    clearRows();
    addSteps();
    considerExtender();
    container().setTouchable(true);
}

void BranchingSection::advance(std::ptrdiff_t kept, bool fadeIn) {
    // A tap on a row that is leaving would choose a second branch.
    container().setTouchable(false);
    const auto rebuild = [this, fadeIn] {
        prepareView();
        if (fadeIn)
            fadeRowsIn();
    };
    for (int index = 0; index < std::ssize(blocks); ++index) {
        if (index == kept)
            tween(*blocks[index], 0.5, {.y = Style::BLOCK_MARGIN_TOP},
                  {.ease = Ease::bounceOut, .delay = LEAVE_DELAY + index / 10.0, .onComplete = rebuild});
        else
            tween(*blocks[index], 0.3, {.x = -GameContext::WIDTH}, {.delay = LEAVE_DELAY + index / 20.0});
    }
}

void BranchingSection::fadeRowsIn() {
    for (int index = 1; index < std::ssize(blocks); ++index) {
        DisplayObjectGroup& row = *blocks[index];
        const int place = row.y();
        row.setY(place + ENTRY_DROP);
        row.setAlpha(0);
        tween(row, 0.4, {.y = place, .alpha = 1}, {.ease = Ease::quintOut, .delay = index / 15.0});
    }
}

} // namespace brisfolk
