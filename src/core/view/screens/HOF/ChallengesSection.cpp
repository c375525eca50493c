#include "core/view/screens/HOF/ChallengesSection.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/managers/progress/Challenges.h"
#include "core/view/screens/HOF/ChallengeBlock.h"
#include "core/view/screens/HOF/ChallengeHeaderGroup.h"
#include "platform/controls/ScrollContainer.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double REFRESH_MILLISECONDS = 30'000;
constexpr double SCROLL_SECONDS = 1;
/// What stays in view above the row or the header at which the page starts.
constexpr int ROOM_ABOVE_ROW = 20;
constexpr int ROOM_ABOVE_HEADER = 5;

} // namespace

ChallengesSection::ChallengesSection(bool active)
    : Section("ChallengesSection", Texts::HOF_SECTION_CHALLENGES, active) {
    for (int group = 0; group < std::ssize(Challenges::getChallenges()); ++group)
        addGroup(group);
    considerExtender();

    addListener(scroller(), ScrollContainer::SCROLL, &ChallengesSection::showRowsInView);
    addListener(player().data(), changed(&Data::challenges),
                [this] { std::ranges::for_each(blocks, &ChallengeBlock::onChallenges); });
    if (!headers.back()->hasExpired())
        interval.repeat(REFRESH_MILLISECONDS, [this] { updateTime(); });
    scrollToNews();
    showRowsInView();
}

void ChallengesSection::addGroup(int group) {
    const auto& [time, list] = Challenges::getChallenges()[group];
    auto& header = addRow<ChallengeHeaderGroup>(time);
    headers.push_back(&header);
    nextRowY = header.y() + header.slotHeight() + Style::BLOCK_SEPARATION;
    for (int index = 0; index < std::ssize(list); ++index)
        blocks.push_back(&addRow<ChallengeBlock>(group, index));
}

void ChallengesSection::scrollToNews() {
    const auto claimable = std::ranges::find_if(blocks, &ChallengeBlock::isClaimable);
    const auto open = std::ranges::find_if_not(headers, &ChallengeHeaderGroup::hasExpired);
    if (claimable != blocks.end())
        scroller().scrollToPosition((*claimable)->y() - ROOM_ABOVE_ROW, SCROLL_SECONDS);
    else if (open != headers.end() && active())
        scroller().scrollToPosition((*open)->y() - ROOM_ABOVE_HEADER, SCROLL_SECONDS);
    else if (open != headers.end())
        scroller().setScrollPosition((*open)->y() - ROOM_ABOVE_HEADER);
}

void ChallengesSection::showRowsInView() {
    const double top = scroller().scrollPosition();
    const double bottom = top + scroller().height();
    const auto inView = [&](double y, double height) { return y < bottom && y + height > top; };
    for (ChallengeHeaderGroup* header : headers)
        header->setVisible(inView(header->y(), header->slotHeight()));
    for (ChallengeBlock* block : blocks) {
        block->setVisible(inView(block->y(), block->height()));
        block->onScroll();
    }
}

void ChallengesSection::updateTime() {
    std::ranges::for_each(headers, &ChallengeHeaderGroup::updateTime);
    std::ranges::for_each(blocks, &ChallengeBlock::updateTime);
}

} // namespace brisfolk
