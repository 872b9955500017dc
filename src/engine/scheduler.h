#pragma once
// The routines of one engine: which component owns each, when each is due to
// resume, which are on the stack right now. Components start and stop theirs
// through it; the loop resumes the due ones once a frame.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  // Takes the routine for `owner` and runs it now up to its first co_await.
  RoutineId start(Component& owner, Routine routine, bool repeating);
  // Ends one of the owner's routines (another's id is left alone); one on the
  // stack right now is freed once it suspends.
  void stop(const Component& owner, RoutineId id);
  // Ends every routine of the owner, or only its repeating calls.
  void stopAll(const Component& owner, bool repeatingOnly = false);
  int countOf(const Component& owner) const;

  bool isRunning(RoutineId id) const { return live_.count(id) > 0; }
  int liveCount() const { return static_cast<int>(live_.size()); }

  // A routine waits: due `seconds` on that clock from `now`, or on the next frame.
  void wake(RoutineId id, double now, double seconds, Clock clock, std::uint64_t frame, bool nextFrameOnly);
  // Resumes, in the order they fell due, the routines whose wait has elapsed
  // by these clocks and that were not put to sleep in this frame.
  void resumeDue(double scaledNow, double unscaledNow, std::uint64_t frame);

 private:
  struct Owned {
    Component* owner;
    Routine routine;
    bool repeating;
  };
  struct Wake {
    RoutineId id;
    double due;
    Clock clock;
    std::uint64_t issuedFrame;
    std::uint64_t seq;
  };
  void resume(RoutineId id);
  // Frees the routine's frame if it has finished or was stopped while it ran.
  void ended(RoutineId id);
  void stop(RoutineId id);
  void drop(RoutineId id);

  std::unordered_map<RoutineId, Owned> routines_;   // every routine not yet freed
  std::unordered_map<RoutineId, Component*> live_;  // those not stopped
  std::vector<RoutineId> running_;                  // being resumed, innermost last
  std::vector<Wake> wakes_;
  std::uint64_t wakeSeq_ = 0;
  std::uint64_t routineSeq_ = 0;
};

}  // namespace engine
