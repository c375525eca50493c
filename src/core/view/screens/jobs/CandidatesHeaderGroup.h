#pragma once

#include "core/view/screens/HeaderGroup.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

class CreditsSpan;

/// Counts down to the next batch of candidates, and sells one at once for gems. The price falls with the
/// wait.
class CandidatesHeaderGroup : public HeaderGroup {
public:
    explicit CandidatesHeaderGroup(Sprite& container);

private:
    void update();
    void setPrice(int price);
    void onButton() override;

    CreditsSpan* priceTag = nullptr;
    Timer interval{*this};
};

} // namespace brisfolk
