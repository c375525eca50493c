#pragma once

#include "core/view/screens/Block.h"

#include <vector>

namespace brisfolk {

/// What one table of the summary says.
struct SummaryTable {
    struct Item {
        std::string label;
        std::string value;
    };

    std::string title;
    /// Stands on the title's line.
    std::string sum;
    std::vector<Item> items;
};

/// One table of the summary: labels on the left, values on the right, losses and debts in red.
class SummaryBlock : public Block {
public:
    SummaryBlock(const SummaryTable& table, Sprite& container);

private:
    /// Puts a value on the line of its label, in the room that the label leaves.
    void addValue(const std::string& value, std::string_view format, const ExtTextField& label);
};

} // namespace brisfolk
