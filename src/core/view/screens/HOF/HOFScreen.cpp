/*
 * Fills a screen with three pages, making the first active when a reward can be claimed there and
 * otherwise the second.
 */
#include "core/view/screens/HOF/HOFScreen.h"

#include "core/Player.h"
#include "core/managers/progress/Progress.h"
#include "core/view/screens/HOF/ChallengesSection.h"
#include "core/view/screens/HOF/RankingSections.h"

namespace brisfolk {

HOFScreen::HOFScreen() : Screen(BuildingId::HOF) {
    // The first two pages get opposite flags, and the third defaults to inactive.
    const bool challengesFirst =
        player().hasChallengeToClaim() && player().data().progress > Progress::DISCOVER_HOF;
    addSection<ChallengesSection>(challengesFirst);
    addSection<RankingSection>(!challengesFirst);
    addSection<HistorySection>();
}

} // namespace brisfolk
