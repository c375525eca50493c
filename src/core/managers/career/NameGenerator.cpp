/*
 * Joins one line drawn from each of two embedded lists into a full name.
 */
#include "core/managers/career/NameGenerator.h"

#include "platform/runtime/Embedded.h"
#include "platform/runtime/System.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {

namespace {

/// `list` holds one name a line.
std::string drawFrom(std::string_view list) {
    // A name counts only if a newline ends it. With five names, a draw of 0.3 gives ceil(1.2) = 2
    // skipped lines, and so the third name.
    const auto count = static_cast<double>(std::ranges::count(list, '\n'));
    for (auto skip = static_cast<int>(std::ceil(randomUnit() * (count - 1))); skip > 0; --skip)
        list.remove_prefix(list.find('\n') + 1);
    return std::string(list.substr(0, list.find('\n')));
}

} // namespace

std::string NameGenerator::getName() {
    const std::string firstName = drawFrom(embeddedFile("names/first-names.txt"));
    return firstName + " " + drawFrom(embeddedFile("names/surnames.txt"));
}

} // namespace brisfolk
