#pragma once

#include "core/data/Staff.h"

namespace brisfolk {

/// Ready is a job that has ended and waits to be claimed.
enum class WorkerState { IDLE, WORKING, READY };

/// The company's staff at work: starting and claiming the workers' jobs, and firing. A slot is an index into
/// the record's list of workers or of managers.
class Workforce {
public:
    Workforce() = delete;

    static WorkerState getState(const Worker& worker);
    static bool anyWorkerIs(WorkerState state);
    static bool hasFreeManagerSlot();
    static bool hasFreeWorkerSlot();

    /// Dollars and seconds of a job started now, under the present managers.
    static double getJobIncome(const Worker& worker);
    static double getJobTime(const Worker& worker);

    /// Only an idle worker starts, and only one who is ready is paid out; any other is left as they are.
    static void startJob(int slot);
    static void startAllJobs();
    static void claimJob(int slot);
    static void claimAllJobs();

    /// The worker's job is lost, running or ended.
    static void fireWorker(int slot);
    /// Workers go with the slots that the manager added, the last hired first.
    static void fireManager(int slot);
};

} // namespace brisfolk
