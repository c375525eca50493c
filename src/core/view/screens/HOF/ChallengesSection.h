#pragma once

#include "core/view/screens/Section.h"
#include "platform/runtime/Timer.h"

#include <vector>

namespace brisfolk {

class ChallengeBlock;
class ChallengeHeaderGroup;

/// All the challenges, under the headers of their deadlines. The page is long, so it shows only the rows that
/// are in view, and starts at the first one that concerns the player.
class ChallengesSection : public Section {
public:
    explicit ChallengesSection(bool active);

private:
    void addGroup(int group);
    void scrollToNews();
    void showRowsInView();
    void updateTime();

    std::vector<ChallengeHeaderGroup*> headers;
    std::vector<ChallengeBlock*> blocks;
    Timer interval{*this};
};

} // namespace brisfolk
