#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brisfolk {

/// Adds paid gems to the current life and saves it. Answers false when there is no life that would keep them.
using GemSink = std::function<bool(int gems)>;

/// The account of paid gems between the store and the save, so that each unit is credited exactly once
/// wherever the process is killed.
///
/// A unit is written down, on disk, before the store is asked to consume it. It is struck out in the same
/// commit that saves its gems. So an entry found at a later start was never credited: either the store still
/// holds the unit and it is consumed again, or the store has consumed it and its gems are owed.
class GemLedger {
public:
    /// The one receiver of paid gems, for the whole process.
    static void setSink(GemSink sink);

    /// Before the store is asked to consume the unit.
    static void open(const std::string& token, int gems);
    /// The store has consumed the unit: credits its gems, and answers them.
    static int settle(const std::string& token);
    /// The store has not consumed the unit.
    static void drop(const std::string& token);
    static std::vector<std::string> openTokens();

    /// Offers the sink the gems that it has refused so far.
    static void deliver();
};

} // namespace brisfolk
