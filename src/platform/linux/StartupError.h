#pragma once

#include <stdexcept>

namespace brisfolk {

/// A reason why the game cannot run on this machine, in one line for the user.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brisfolk
