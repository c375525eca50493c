#pragma once

#include "core/view/screens/HeaderGroup.h"

namespace brisfolk {

/// Counts the staff against their places and, while one is free, leads to the agency's candidates.
class OfficeHeaderGroup : public HeaderGroup {
public:
    explicit OfficeHeaderGroup(Sprite& container);

    void update();

private:
    void onButton() override;
};

} // namespace brisfolk
