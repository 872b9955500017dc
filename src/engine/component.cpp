#include "engine/component.h"

#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

Component::~Component() { stopAll(); }

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) ++owner_->engine_->activationStamp_;
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
  if (owner_->engine_->building_ > 0) return;
  if (on) {
    if (!awoken_) {
      awoken_ = true;
      awake();
    }
    if (!enableCalled_) {
      enableCalled_ = true;
      onEnable();
    }
  } else if (enableCalled_) {
    enableCalled_ = false;
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
  if (routine.done() || destroyed_ || !owner_) return 0;
  Engine& e = owner_->engine();
  const RoutineId id = e.newRoutineId();
  auto& promise = routine.handle().promise();
  promise.owner = this;
  promise.id = id;
  auto handle = routine.handle();
  routines_.emplace(id, Owned{std::move(routine), false});
  e.routineStarted(id, this);
  e.running_.push_back(id);
  handle.resume();
  e.running_.pop_back();
  e.routineEnded(id);  // frees the frame if it finished or was stopped while running
  return id;
}

void Component::stopRoutine(RoutineId id) { killRoutine(id); }

Routine Component::repeatBody(std::function<void()> fn, double delay, double rate) {
  if (delay > 0) co_await wait(delay);
  for (;;) {
    fn();
    co_await wait(rate > 0 ? rate : 0);
  }
}

RoutineId Component::invokeRepeating(std::function<void()> fn, double delay, double rate) {
  Routine r = repeatBody(std::move(fn), delay, rate);
  if (destroyed_ || !owner_) return 0;
  Engine& e = owner_->engine();
  const RoutineId id = e.newRoutineId();
  auto handle = r.handle();
  handle.promise().owner = this;
  handle.promise().id = id;
  routines_.emplace(id, Owned{std::move(r), true});
  e.routineStarted(id, this);
  e.running_.push_back(id);
  handle.resume();
  e.running_.pop_back();
  e.routineEnded(id);
  return id;
}

void Component::cancelInvoke() {
  std::vector<RoutineId> ids;
  for (auto& [id, owned] : routines_)
    if (owned.repeating) ids.push_back(id);
  for (auto id : ids) killRoutine(id);
}

void Component::stopAll() {
  std::vector<RoutineId> ids;
  for (auto& [id, owned] : routines_) ids.push_back(id);
  for (auto id : ids) killRoutine(id);
}

void Component::killRoutine(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  Engine* e = owner_ ? &owner_->engine() : nullptr;
  if (e) {
    for (auto running : e->running_) {
      if (running == id) {
        // Its frame is on the stack right now: free it once it suspends.
        e->liveRoutines_.erase(id);
        e->killLater_.emplace_back(id, this);
        return;
      }
    }
    e->liveRoutines_.erase(id);
  }
  routines_.erase(it);
}

}  // namespace engine
