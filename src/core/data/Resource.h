#pragma once

namespace brisfolk {

/// What a button can require and a price tag can show. Credits are the gems.
enum class Resource { CASH, CREDITS, ENERGY, PRESTIGE, LEVEL };

} // namespace brisfolk
