#pragma once

#include "core/data/Staff.h"
#include "core/view/screens/company/StaffBlock.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

/// The row of one worker: starts a job, counts it down and claims its income.
class EmployeeBlock : public StaffBlock {
public:
    EmployeeBlock(int slot, Sprite& container);

private:
    void refreshView();
    void showJob(const std::string& label, double secondsLeft);
    void onProceedBtn() override;

    int slot;
    Worker worker;
    Timer refresh{*this};
};

} // namespace brisfolk
