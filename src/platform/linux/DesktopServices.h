#pragma once

#include "platform/linux/Options.h"

namespace brisfolk {

/// Installs the optional devices: the crash reports, notifications and camera that a desktop really has and,
/// unless the options decline them, the local stand-ins for what it has not. None of them does any work
/// before it is used.
void installServices(const Options& options, const std::filesystem::path& dataFolder);

} // namespace brisfolk
