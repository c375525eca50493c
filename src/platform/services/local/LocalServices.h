#pragma once

#include <filesystem>

namespace brisfolk {

/// Installs the stand-ins for the store, both advert networks, the game services and analytics. They keep
/// what they know in the storage and in `dataFolder`; nothing leaves the machine. The store and the adverts
/// need the device `StandInScreens` by the time they have something to show.
void installLocalServices(const std::filesystem::path& dataFolder);

} // namespace brisfolk
