#pragma once

#include "core/view/screens/Section.h"

namespace brisfolk {

/// A row for each language. Choosing one builds the same life again in it.
class LanguageSection : public Section {
public:
    explicit LanguageSection(bool active = false);
};

} // namespace brisfolk
