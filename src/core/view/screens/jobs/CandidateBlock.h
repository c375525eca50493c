#pragma once

#include "core/managers/career/CV.h"
#include "core/view/screens/Block.h"

namespace brisfolk {

/// The row of one candidate: what they bring, what they cost each second, and the button that hires them.
class CandidateBlock : public Block {
public:
    CandidateBlock(CV cv, Sprite& container);

    int id() const { return cv.id; }
    /// Dims the button while the company has no place for the candidate.
    void update();
    void disable();

private:
    void onProceedBtn() override;
    bool hasFreePlace() const;

    CV cv;
};

} // namespace brisfolk
