#pragma once
// The balance report's duels run in worker processes, not threads: the
// engine keeps run state in process-wide class state, so each worker is a
// fork with a data folder of its own. Workers take jobs from one pipe as they
// become free and send every duel back through a pipe of their own.
#include <functional>
#include <string>
#include <vector>

#include "app/balance_plan.h"

namespace app {

// Plays every job in `workers` processes; each duel reaches `sink`, in this
// process, as it ends. False with a message when a worker could not be
// started or did not finish its work.
bool runBalanceWorkers(const BalancePlan& plan, const std::vector<BalanceJob>& jobs, int workers,
                       const std::function<void(const DuelRecord&)>& sink, std::string& error);

}  // namespace app
