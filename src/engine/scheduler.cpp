/*
 * Runs the coroutines of components and frees their frames when they are not executing. start()
 * stores a routine and runs it; wake() queues its wait, and resumeDue() continues it in a later
 * frame. routines_ owns the frames while live_ holds the ids that may still be resumed, so a
 * routine stopped during its own run stays in the first until it suspends.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

RoutineId Scheduler::start(Component& owner, Routine routine, bool repeating) {
  const RoutineId id = ++routineSeq_;
  auto handle = routine.handle();
  handle.promise().owner = &owner;
  handle.promise().id = id;
  routines_.emplace(id, Owned{&owner, std::move(routine), repeating});
  live_[id] = &owner;
  // Owner, id and both tables must be set by now, since the body may stop itself or start other
  // routines at once.
  resume(id);
  return id;
}

void Scheduler::resume(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  // A copy of the handle, because the body may change routines_ and invalidate the iterator;
  // ended() looks the id up again for the same reason.
  auto handle = it->second.routine.handle();
  running_.push_back(id);
  handle.resume();
  running_.pop_back();
  ended(id);
}

void Scheduler::stop(const Component& owner, RoutineId id) {
  auto it = routines_.find(id);
  if (it != routines_.end() && it->second.owner == &owner) stop(id);
}

void Scheduler::stop(RoutineId id) {
  if (!routines_.count(id)) return;
  // From here on isRunning() is false and resumeDue() passes over the wakes still queued for this
  // id.
  live_.erase(id);
  // Its frame is on the stack right now: free it once it suspends.
  if (std::find(running_.begin(), running_.end(), id) != running_.end()) return;
  drop(id);
}

void Scheduler::stopAll(const Component& owner, bool repeatingOnly) {
  // Ids are collected first, as stop() can erase from the table being walked.
  std::vector<RoutineId> ids;
  for (auto& [id, owned] : routines_)
    if (owned.owner == &owner && live_.count(id) && (!repeatingOnly || owned.repeating)) ids.push_back(id);
  for (auto id : ids) stop(id);
}

int Scheduler::countOf(const Component& owner) const {
  int n = 0;
  // Also counts a routine that was stopped but has not suspended yet, unlike liveCount().
  for (auto& [id, owned] : routines_) n += owned.owner == &owner;
  return n;
}

void Scheduler::drop(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  // The frame dies after the table lets go of it: its locals may stop other routines.
  Routine dying = std::move(it->second.routine);
  routines_.erase(it);
}

void Scheduler::ended(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  if (!live_.count(id)) {
    drop(id);  // stopped while it ran
    return;
  }
  if (it->second.routine.done()) {
    live_.erase(id);
    drop(id);
  }
}

void Scheduler::wake(RoutineId id, double now, double seconds, Clock clock, std::uint64_t frame, bool nextFrameOnly) {
  // A wait of 4 issued at 10 falls due at 14. For the next frame the due time is already reached,
  // and the frame number alone holds it back.
  wakes_.push_back({id, nextFrameOnly ? now : now + seconds, clock, frame, ++wakeSeq_});
}

void Scheduler::resumeDue(double scaledNow, double unscaledNow, std::uint64_t frame) {
  // Absorbs rounding in summed frame times: 0.9999999999 passes for a due time of 1.
  const double eps = 1e-9;
  std::vector<Wake> due;
  std::vector<Wake> rest;
  rest.reserve(wakes_.size());
  for (auto& w : wakes_) {
    const double now = w.clock == Clock::Scaled ? scaledNow : unscaledNow;
    if (w.issuedFrame < frame && now + eps >= w.due)
      due.push_back(w);
    else
      rest.push_back(w);
  }
  // Must be stored before the resumes below, which may queue new waits in wakes_.
  wakes_ = std::move(rest);
  std::sort(due.begin(), due.end(),
            [](const Wake& a, const Wake& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& w : due)
    if (live_.count(w.id)) resume(w.id);  // else stopped meanwhile
}

}  // namespace engine
