/*
 * Holds a width and a height that compare equal member by member.
 */
#pragma once

namespace brisfolk {

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

} // namespace brisfolk
