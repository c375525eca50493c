#pragma once

namespace brisfolk {

/// A loan that the player has taken.
struct Loan {
    /// The index of the bank's offer.
    int id = 0;
    /// Dollars borrowed.
    double value = 0;
    /// Dollars a second.
    double loss = 0;

    bool operator==(const Loan&) const = default;
};

} // namespace brisfolk
