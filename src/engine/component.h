#pragma once
// Behaviour attached to a scene object. The engine calls the hooks in the
// order of the frame loop (engine.h); routines and repeating calls belong to
// the component and end with it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Hooks. awake runs once, when the object is first active (after a scene's
  // builder has wired every field); start runs once before the first update.
  virtual void awake() {}
  // Once, as soon as the component is on its object (its engine known), before awake.
  virtual void attached() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  // The base per-frame hooks note that the component leaves them alone, so
  // that the loop stops visiting it for them (an override must not call them).
  virtual void update() { idleHooks_ |= kIdleUpdate; }
  virtual void fixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void lateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void onDestroy() {}
  virtual void onContactBegin(GameObject& other) { (void)other; }
  virtual void onApplicationPause(bool paused) { (void)paused; }
  // Copies for Engine::instantiate; a component that returns null is not copied.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }

  // Starts a routine: it runs now up to its first co_await.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  // Calls fn after `delay` s of scaled time (at once when delay <= 0), then every `rate` s.
  RoutineId invokeRepeating(std::function<void()> fn, double delay, double rate);
  void cancelInvoke();
  // Ends every routine and repeating call of this component.
  void stopAll();
  // Routines not yet freed (one stopped while it runs counts until it suspends).
  int routineCount() const;

 private:
  friend class GameObject;
  friend class Engine;
  static Routine repeatBody(std::function<void()> fn, double delay, double rate);

  static constexpr std::uint8_t kIdleUpdate = 1, kIdleFixedUpdate = 2, kIdleLateUpdate = 4;
  GameObject* owner_ = nullptr;
  std::uint8_t idleHooks_ = 0;  // per-frame hooks found not overridden
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not
  bool destroyed_ = false;
};

}  // namespace engine
