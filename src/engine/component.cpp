/*
 * Turns changes of the enabled flag into hook calls, and passes routines to the engine's scheduler
 * under the component that owns them. Without an owner, starting a routine returns 0 and stopping
 * does nothing.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

// The owner must still be valid here, since stopAll reaches the scheduler through it.
Component::~Component() { stopAll(); }

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) ++owner_->engine_->activationStamp_;
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
  // While a scene is being built only the flag changes, so no hook sees half-wired fields.
  if (owner_->engine_->building_ > 0) return;
  if (on) {
    if (!awoken_) {
      // Set before the call, so that a setEnabled inside awake cannot run it twice.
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

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

RoutineId Component::startRoutine(Routine routine) {
  if (routine.done() || destroyed_ || !owner_) return 0;
  return owner_->engine().scheduler().start(*this, std::move(routine), false);
}

void Component::stopRoutine(RoutineId id) {
  if (owner_) owner_->engine().scheduler().stop(*this, id);
}

Routine Component::repeatBody(std::function<void()> fn, double delay, double rate) {
  // With delay 2 and rate 0.5, fn is due at about 2, 2.5 and 3 seconds.
  if (delay > 0) co_await wait(delay);
  for (;;) {
    fn();
    co_await wait(rate > 0 ? rate : 0);
  }
}

RoutineId Component::invokeRepeating(std::function<void()> fn, double delay, double rate) {
  Routine r = repeatBody(std::move(fn), delay, rate);
  if (destroyed_ || !owner_) return 0;
  // The true marks a repeating call, which cancelInvoke ends while leaving other routines alone.
  return owner_->engine().scheduler().start(*this, std::move(r), true);
}

void Component::cancelInvoke() {
  if (owner_) owner_->engine().scheduler().stopAll(*this, true);
}

void Component::stopAll() {
  if (owner_) owner_->engine().scheduler().stopAll(*this);
}

int Component::routineCount() const { return owner_ ? owner_->engine().scheduler().countOf(*this) : 0; }

}  // namespace engine
