#pragma once

#include "core/view/screens/Section.h"

namespace brisfolk {

class OfficeHeaderGroup;

/// The company's managers and workers, under a count of their places. Every change of the staff builds the
/// page anew, so a row never outlives its slot. It is locked until there is a place for a worker.
class OfficeSection : public Section {
public:
    explicit OfficeSection(bool active = false);

    std::string lockExplanation() const override;

private:
    void prepareView();
    void updateHeader();

    OfficeHeaderGroup* header = nullptr;
};

} // namespace brisfolk
