#pragma once

#include "core/managers/company/Researches.h"
#include "core/view/screens/TimedBlock.h"

namespace brisfolk {

/// The row of one research, from its start to the claim of its prize.
class ResearchBlock : public TimedBlock {
public:
    ResearchBlock(Research research, Sprite& container);

private:
    void update();
    void onAction() override;
    void start();
    void claim();

    Research research;
    /// What the row says while the research can be started.
    std::string offer;
};

} // namespace brisfolk
