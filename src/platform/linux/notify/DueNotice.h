#pragma once

#include <string>
#include <vector>

namespace brisfolk {

/// A notification that waits for its time.
struct DueNotice {
    int id = 0;
    /// Unix time in milliseconds.
    double due = 0;
    std::string title;
    std::string body;
};

using DueNotices = std::vector<DueNotice>;

/// The text of the file that the game leaves for `brisfolk-notify`.
std::string encodeNotices(const DueNotices& notices);
/// Reads to the end of an open file. Earliest first; none when the text is damaged.
DueNotices readNotices(int file);

} // namespace brisfolk
