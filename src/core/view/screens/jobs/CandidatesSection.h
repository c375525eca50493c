#pragma once

#include "core/managers/career/CV.h"
#include "core/view/screens/Section.h"

namespace brisfolk {

class CandidateBlock;

/// The current batch of candidates. Those who are hired or tire of waiting slide out, and a new batch fades
/// in. The page is locked, and empty, for a player whose company has no place for a worker.
class CandidatesSection : public Section {
public:
    explicit CandidatesSection(bool active = false);

    std::string lockExplanation() const override;

private:
    void build(const std::vector<CV>& cvs);
    void updateRows();
    void onCVsChange();
    void fadeRowsIn();
    void removeRowsMissingFrom(const std::vector<CV>& cvs);

    std::vector<CandidateBlock*> rows;
};

} // namespace brisfolk
