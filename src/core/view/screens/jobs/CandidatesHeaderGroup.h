#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/view/ui/components/Requirements.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

class CreditsSpan;
class ExtButton;
class ExtTextField;

/// Counts down to the next batch of candidates, and sells one at once for gems. The price falls with the
/// wait.
class CandidatesHeaderGroup : public DisplayObjectGroup {
public:
    static constexpr int HEIGHT = 71;

    explicit CandidatesHeaderGroup(Sprite& container);

private:
    void update();
    void setPrice(int price);
    void onRefreshBtn();

    Requirements requirements;
    ExtTextField* titleTF;
    ExtButton* refreshBtn;
    CreditsSpan* priceTag = nullptr;
    Timer interval{*this};
};

} // namespace brisfolk
