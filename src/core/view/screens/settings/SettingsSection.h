#pragma once

#include "core/view/screens/Section.h"

namespace brisfolk {

/// The options of the game, over a footer with its name and version.
class SettingsSection : public Section {
public:
    explicit SettingsSection(bool active = false);
};

} // namespace brisfolk
