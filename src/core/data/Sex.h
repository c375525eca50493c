#pragma once

namespace brisfolk {

/// Each value is the letter used in the stores and in the names of pictures.
enum class Sex : char {
    /// No avatar has been made yet.
    NONE = 0,
    MALE = 'm',
    FEMALE = 'f',
};

} // namespace brisfolk
