#include "platform/runtime/Process.h"

#include <vector>

namespace brisfolk {
namespace {

using Steps = std::vector<std::function<void()>>;

Steps& resetSteps() {
    static Steps steps;
    return steps;
}

} // namespace

void onProcessReset(std::function<void()> step) {
    resetSteps().push_back(std::move(step));
}

void resetProcess() {
    // A destructor may wake other state, which then registers a step of its own.
    Steps& steps = resetSteps();
    while (!steps.empty()) {
        const auto step = std::move(steps.back());
        steps.pop_back();
        step();
    }
}

} // namespace brisfolk
