#pragma once

#include <string_view>

// "Pay or refuse". Each answers whether the player can pay now; if not, it has already shown them why.
namespace brisfolk {

/// Blinks the cash counter.
bool requireCash(double price);
/// Opens the gem shop, with the tag that tells analytics what the gems were wanted for.
bool requireGems(int price, std::string_view callerTag);

} // namespace brisfolk
