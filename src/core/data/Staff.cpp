#include "core/data/Staff.h"

namespace brisfolk {
namespace {

/// The ratings that each add a star to the first.
constexpr std::array STAR_RATINGS{1.5, 2.0, 2.5, 3.0};

} // namespace

std::string Worker::stars() const {
    const double rating = income / (time * 60) / loss;
    return std::string(1 + std::ranges::count_if(STAR_RATINGS, [&](double least) { return rating >= least; }),
                       '*');
}

std::string Manager::describeSkills() const {
    std::string lines;
    for (std::size_t index = 0; index < skills.size(); ++index)
        lines += (index > 0 ? "\n" : "") + ManagerSkills::getDesc(skills[index], params[index]);
    return lines;
}

} // namespace brisfolk
