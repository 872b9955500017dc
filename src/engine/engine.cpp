/*
 * Owns the game objects and runs them frame by frame. create and instantiate add objects, destroy
 * marks them, and removeDestroyed frees them at the end of a step or when a scene is unloaded, so
 * pointers to a marked object hold until then. step() drives the rest: pending scene load, starts,
 * fixed steps, updates, routines, systems. activationStamp_ ties the passes together: the cached
 * visit lists and the start queue are looked at afresh when it has changed.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/input.h"
#include "engine/input_tape.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/run_state.h"

namespace engine {

Engine::Engine() : runState_(std::make_unique<RunState>()) {}

// Clearing the persistent flags makes unloadScene take the kept objects as well, so their
// onDisable and onDestroy run while the engine's tables still exist.
Engine::~Engine() {
  // Objects first: their components end routines in the tables below.
  for (auto& o : objects_) o->persistent_ = false;
  unloadScene();
  objects_.clear();
  byId_.clear();
  runState_->objects.clear();
}

Input Engine::input() { return Input(*this); }
void Engine::announce(std::string text) { runState_->announcements.say(std::move(text), frame_); }
const Announcements& Engine::announcements() const { return runState_->announcements; }
Audio Engine::audio() { return Audio(*this); }
Device Engine::device() { return Device(*this); }
UiInput Engine::uiInput() { return UiInput(*this); }
RunObjects& Engine::runObjects() { return runState_->objects; }
Random& Engine::random() { return runState_->random; }

// ---------------------------------------------------------------- objects

GameObject& Engine::create(const std::string& name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, nextObjectId_++, name);
  // The object lives on the heap behind a unique_ptr, so this reference stays good when objects_
  // grows.
  GameObject& ref = *obj;
  byId_[ref.id()] = &ref;
  objects_.push_back(std::move(obj));
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
    // Persistence is inherited at creation, so a child added to a kept object survives a scene
    // load with it.
    ref.persistent_ = parent->persistent_;
  }
  return ref;
}

GameObject* Engine::byId(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

GameObject& Engine::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                                GameObject* parent) {
  // While building_ is above zero finishCreation returns at once. The copy is therefore complete
  // and placed before awake runs, and a copy made inside a scene builder waits for
  // carryOutSceneLoad to wake it.
  ++building_;
  std::function<GameObject&(const GameObject&, GameObject*)> copy = [&](const GameObject& src,
                                                                        GameObject* dstParent) -> GameObject& {
    GameObject& dst = create(src.name, dstParent);
    dst.tag = src.tag;
    dst.listed = src.listed;
    dst.active_ = src.active_;
    dst.transform_.localPosition = src.transform_.localPosition;
    dst.transform_.localRotation = src.transform_.localRotation;
    dst.transform_.localScale = src.transform_.localScale;
    for (auto& c : src.components_) {
      // A component whose clone() gives null is left out of the copy.
      if (auto cl = c->clone()) {
        cl->enabled_ = c->enabled_;
        dst.attach(std::move(cl));
      }
    }
    for (auto* ch : src.children_)
      if (!ch->destroying_) copy(*ch, &dst);
    return dst;
  };
  GameObject& root = copy(original, parent);
  ++activationStamp_;
  root.transform_.setPosition(position);
  root.transform_.setRotation(rotation);
  --building_;
  finishCreation(root);
  return root;
}

void Engine::finishCreation(GameObject& root) {
  if (building_ > 0) return;
  if (root.activeInHierarchy()) awakeAndEnable(root);
  // A parent wakes before its children. The root is asked again for each child, because an awake
  // may have hidden it.
  for (auto* ch : root.children_)
    if (ch->active_ && root.activeInHierarchy()) finishCreation(*ch);
}

// The flags are set before the calls, so a nested call does not wake or enable a component twice.
// A disabled component still gets awake, but not onEnable. The loop goes by index because awake
// may add components to the object, and activity is tested after awake because that may hide it.
void Engine::awakeAndEnable(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->awake();
    }
    if (c->enabled_ && !c->enableCalled_ && object.activeInHierarchy()) {
      c->enableCalled_ = true;
      c->onEnable();
    }
  }
}

void Engine::destroy(GameObject* object, double delay) {
  if (!object || object->destroying_) return;
  if (delay > 0) {
    // Kept by id, not by pointer, as the object may be gone before it is due. The delay runs on
    // scaled time: 2 seconds asked for at time 10 falls due at 12.
    delayedDestroys_.push_back({object->id(), time_ + delay});
    return;
  }
  std::vector<GameObject*> all;
  object->collectSubtree(all);
  for (auto* o : all) o->destroying_ = true;
  destroyQueued_ = true;
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  // Climbs to the root and marks the whole tree, so that a kept object is not left under a parent
  // that is unloaded.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  std::vector<GameObject*> all;
  root->collectSubtree(all);
  for (auto* o : all) o->persistent_ = true;
}

// An active object wins over a hidden one, even if the hidden one was created earlier; among
// equals the earliest created is given. Objects marked for destruction are passed over.
GameObject* Engine::find(const std::string& name) const {
  GameObject* hidden = nullptr;
  for (auto& o : objects_) {
    if (o->destroying_ || o->name != name) continue;
    if (o->activeInHierarchy()) return o.get();
    if (!hidden) hidden = o.get();
  }
  return hidden;
}

GameObject* Engine::findWithTag(const std::string& tag) const {
  GameObject* hidden = nullptr;
  for (auto& o : objects_) {
    if (o->destroying_ || o->tag != tag) continue;
    if (o->activeInHierarchy()) return o.get();
    if (!hidden) hidden = o.get();
  }
  return hidden;
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroying_ && o->tag == tag) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool Engine::hasScene(const std::string& name) const { return scenes_.count(name) > 0; }

void Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    Log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return;
  }
  // Only noted here; the change happens in the next step that is not frozen. A later call before
  // then replaces the name.
  pendingScene_ = name;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = name;
  if (!hasScene(name)) {
    Log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    // This load is not kept as backgroundLoad_, so its progress does not advance.
    return load;
  }
  backgroundLoad_ = load;
  return load;
}

void Engine::unloadScene() {
  std::vector<GameObject*> doomed;
  for (auto& o : objects_)
    if (!o->persistent_) doomed.push_back(o.get());
  for (auto* o : doomed) o->destroying_ = true;
  destroyQueued_ = true;
  removeDestroyed();
}

void Engine::setAnimationPace(float rate, double seconds) {
  paceRate_ = std::max(0.0f, rate);
  paceUntil_ = time_ + std::max(0.0, seconds);
}

void Engine::carryOutSceneLoad() {
  if (pendingScene_.empty()) return;
  // The name is taken out first, so a loadScene called by a hook or the builder below is kept for
  // the next step.
  const std::string name = std::exchange(pendingScene_, std::string());
  paceUntil_ = 0;
  unloadScene();
  backgroundLoad_.reset();
  activeScene_ = name;
  // Taken after the unload, so it is the index just past the kept objects, which are not woken
  // again.
  const std::size_t first = objects_.size();
  ++building_;
  scenes_.at(name)(*this);
  --building_;
  // Wake the new objects only now, so that every field the builder wires is
  // in place when awake and onEnable run.
  for (std::size_t i = first; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (!o->destroying_ && o->activeInHierarchy()) awakeAndEnable(*o);
  }
}

void Engine::advanceBackgroundLoad() {
  if (!backgroundLoad_ || backgroundLoad_->done) return;
  // Real time is used, so loading goes on while timeScale is 0. With loadSeconds at 0.5 and frames
  // of 1/60 s each adds 1/30, about 30 frames in all; at 0 it is done in one. The scene itself
  // changes in the next step.
  const double rate = loadSeconds > 0 ? unscaledDelta_ / loadSeconds : 1.0;
  backgroundLoad_->progress = std::min(1.0f, backgroundLoad_->progress + static_cast<float>(rate));
  if (backgroundLoad_->progress >= 1.0f) {
    backgroundLoad_->done = true;
    pendingScene_ = backgroundLoad_->scene;
  }
}

// ---------------------------------------------------------------- the loop

// The order of a frame is described at the top of engine.h.
void Engine::step(double unscaledSeconds) {
  // The destructor clears the flag on the early return for a frozen frame as well.
  struct InFrame {
    bool& flag;
    explicit InFrame(bool& f) : flag(f) { flag = true; }
    ~InFrame() { flag = false; }
  } inFrame(inFrame_);
  ++frame_;
  frameSeconds_ = unscaledSeconds;
  unscaledDelta_ = static_cast<float>(unscaledSeconds);
  unscaledTime_ += unscaledSeconds;
  input().beginFrame();
  runSystems(Phase::FrameStart);
  // A frozen frame still takes input and draws, and unscaled time has already moved on; scaled
  // time, scene loads and routines wait.
  if (frozen) {
    deltaTime_ = 0;
    runSystems(Phase::Render);
    removeDestroyed();
    return;
  }
  carryOutSceneLoad();
  runStarts();
  deltaTime_ = unscaledDelta_ * timeScale;
  time_ += deltaTime_;
  runFixedSteps();
  forEachActive(Component::kIdleUpdate, [](Component& c) { c.update(); });
  resumeDueRoutines();
  runSystems(Phase::Animate);
  forEachActive(Component::kIdleLateUpdate, [](Component& c) { c.lateUpdate(); });
  advanceBackgroundLoad();
  runSystems(Phase::Render);
  removeDestroyed();
}

void Engine::stepMeasured(double measuredSeconds) { step(std::clamp(measuredSeconds, kShortestFrame, kLongestFrame)); }

void Engine::runFrames(int frames, double unscaledSeconds) {
  for (int i = 0; i < frames && !quitRequested_; ++i) step(unscaledSeconds);
}

void Engine::runFor(double seconds) {
  // Rounds to the nearest frame at 60 a second: 0.01 s gives 0.6 + 0.5, so one frame.
  const int frames = static_cast<int>(seconds * 60.0 + 0.5);
  runFrames(frames);
}

template <class F>
void Engine::visitActive(GameObject& o, std::uint8_t hook, F& f) {
  // None of its components does anything in this hook: not worth a visit.
  if (o.idleHooks_ & hook) return;
  if (o.destroying_ || !o.activeInHierarchy()) return;
  bool allIdle = true;
  for (std::size_t k = 0; k < o.components_.size(); ++k) {
    Component* c = o.components_[k].get();
    if (c->started_ && c->enabled_ && !c->destroyed_) f(*c);
    // Read after the call, so a bit set during it counts. One component without the bit keeps the
    // object in the pass.
    if (!(c->idleHooks_ & hook)) allIdle = false;
    if (!o.activeInHierarchy()) {
      // The remaining components were not looked at, so the object cannot be called idle.
      allIdle = false;
      break;
    }
  }
  if (allIdle) o.idleHooks_ |= hook;
}

// Every shown, started component in object order. Most objects of a scene do
// nothing per frame, so the pass walks a list of the others, kept for as long
// as nothing is shown, hidden, added or removed. Objects created during the
// pass wait for their start next frame.
template <class F>
void Engine::forEachActive(std::uint8_t hook, F&& f) {
  const int slot = hook == Component::kIdleUpdate ? 0 : hook == Component::kIdleFixedUpdate ? 1 : 2;
  std::vector<HotObject>& hot = hot_[slot];
  if (hotStamp_[slot] != activationStamp_) {
    hot.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (!(o->idleHooks_ & hook) && !o->destroying_ && o->activeInHierarchy()) hot.push_back({o, i});
    }
    hotStamp_[slot] = activationStamp_;
  }
  // Fixed before the first call, so objects appended during the pass lie beyond it.
  const std::size_t n = objects_.size();
  for (std::size_t h = 0; h < hot.size(); ++h) {
    const HotObject entry = hot[h];
    visitActive(*entry.object, hook, f);
    // The list is now out of date and may lack objects just shown. With a change at index 7 of 20,
    // the pass goes on through 8 to 19, so nothing earlier is visited twice. The stamp stays
    // unequal, and the next pass rebuilds the list.
    if (hotStamp_[slot] != activationStamp_) {
      // The pass itself showed or hid something: finish it over every object.
      for (std::size_t i = entry.index + 1; i < n && i < objects_.size(); ++i) visitActive(*objects_[i], hook, f);
      return;
    }
  }
}

void Engine::runStarts() {
  if (pendingStart_.empty()) return;
  // Nothing shown, switched or added since the last look: nothing can start.
  if (startsCheckedAt_ == activationStamp_) return;
  startsCheckedAt_ = activationStamp_;
  std::vector<Component*> now;
  std::vector<Component*> later;
  for (Component* c : pendingStart_) {
    if (c->destroyed_ || c->started_) continue;
    (c->isActiveAndEnabled() ? now : later).push_back(c);
  }
  // The queue is replaced before any start() runs, so components added by a start() join the new
  // queue without disturbing the loop over now.
  pendingStart_ = std::move(later);
  for (Component* c : now) {
    // An earlier start() in this loop may have switched this one off; it then goes back to wait.
    if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) {
      if (!c->destroyed_ && !c->started_) pendingStart_.push_back(c);
      continue;
    }
    c->started_ = true;
    c->start();
  }
}

void Engine::runFixedSteps() {
  fixedAccumulator_ += deltaTime_;
  // A hair of slack so that 0.02 s made of float frames still counts as a step.
  const double eps = 1e-9;
  // With steps of 0.02 and frames of 1/60 s, the first frame makes no step, and the second reaches
  // 0.0333, makes one and carries 0.0133 over. timeScale is tested each round, so a fixedUpdate
  // that sets it to 0 stops the remaining steps.
  while (timeScale > 0 && fixedAccumulator_ + eps >= fixedDeltaTime) {
    fixedAccumulator_ -= fixedDeltaTime;
    fixedTime_ += fixedDeltaTime;
    forEachActive(Component::kIdleFixedUpdate, [](Component& c) { c.fixedUpdate(); });
    runSystems(Phase::AfterFixedUpdate);
  }
  // The slack can let a step through slightly early: 0.0199999995 less 0.02 leaves a tiny negative
  // rest, which is dropped.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void Engine::scheduleWake(Routine::Handle h, double seconds, Clock clock, bool nextFrameOnly) {
  // The wake time is counted on the clock the routine asked for, so a wait on unscaled time still
  // ends while timeScale is 0.
  const double now = clock == Clock::Scaled ? time_ : unscaledTime_;
  scheduler_.wake(h.promise().id, now, seconds, clock, frame_, nextFrameOnly);
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
  Component* owner = h.promise().owner;
  owner->engine().scheduleWake(h, seconds, clock, nextFrameOnly);
}

void Engine::resumeDueRoutines() {
  scheduler_.resumeDue(time_, unscaledTime_, frame_);
  const double eps = 1e-9;
  // Delayed destroys run on scaled time as well.
  if (!delayedDestroys_.empty()) {
    std::vector<DelayedDestroy> keep;
    std::vector<std::uint64_t> now;
    for (auto& d : delayedDestroys_) {
      if (time_ + eps >= d.due)
        now.push_back(d.id);
      else
        keep.push_back(d);
    }
    delayedDestroys_ = std::move(keep);
    // byId gives null for an object already removed, and destroy ignores null.
    for (auto id : now) destroy(byId(id));
  }
}

void Engine::removeDestroyed() {
  if (!destroyQueued_) return;
  destroyQueued_ = false;
  std::vector<GameObject*> doomed;
  for (auto& o : objects_)
    if (o->destroying_) doomed.push_back(o.get());
  if (doomed.empty()) return;
  // Hooks first, while every doomed object still exists.
  for (auto* o : doomed) {
    for (auto& c : o->components_) {
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
      }
    }
  }
  // A separate pass, so the doomed objects have had their onDisable before the first onDestroy. A
  // component that never woke gets no onDestroy. stopAll comes after the hook, so routines begun
  // in it end too.
  for (auto* o : doomed) {
    for (auto& c : o->components_) {
      if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->awoken_) c->onDestroy();
      }
      c->stopAll();
    }
  }
  // The queue holds bare pointers, so it must be cleared of these components before their objects
  // are freed below.
  pendingStart_.erase(
      std::remove_if(pendingStart_.begin(), pendingStart_.end(), [](Component* c) { return c->destroyed_; }),
      pendingStart_.end());
  for (auto* o : doomed) {
    // Only a parent that stays needs its child list mended.
    if (o->parent_ && !o->parent_->destroying_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    }
    byId_.erase(o->id());
  }
  ++activationStamp_;  // the lists of objects to visit hold the removed ones
  // Must come before the objects are freed, since the test reads each camera's object.
  cameras_.erase(
      std::remove_if(cameras_.begin(), cameras_.end(), [](const Camera* c) { return c->gameObject().destroying(); }),
      cameras_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<GameObject>& o) { return o->destroying_; }),
                 objects_.end());
}

// ---------------------------------------------------------------- hooks

void Engine::ensureSystem(const std::string& key, Phase phase, System system) {
  // The first entry under a key stays; a later call with the same key changes neither its function
  // nor its phase. To replace one, call removeSystem first.
  for (auto& s : systems_)
    if (s.key == key) return;
  systems_.push_back({key, phase, std::move(system)});
}

void Engine::removeSystem(const std::string& key) {
  systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [&](const SystemEntry& s) { return s.key == key; }),
                 systems_.end());
}

void Engine::runSystems(Phase phase) {
  // Hooks of a phase run in the order they were added. The size is read each round, so one added
  // for this phase during the pass runs in it too.
  for (std::size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].phase == phase) {
      auto fn = systems_[i].fn;  // a hook may add or remove hooks
      fn(*this);
    }
}

void Engine::setApplicationPaused(bool paused) {
  const InputTape::Gate gate(*this);
  // Repeating the current state does nothing, so components hear of changes only.
  if (!gate.allowed() || appPaused_ == paused) return;
  InputEvent ev;
  ev.kind = InputEvent::Kind::AppPause;
  ev.paused = paused;
  gate.tell(ev);
  appPaused_ = paused;
  for (auto* c : findObjectsOfType<Component>()) c->onApplicationPause(paused);
  // The Leave systems run after the components have been told, so they see what those did on
  // pausing. Coming back runs none.
  if (paused) runSystems(Phase::Leave);
}

}  // namespace engine
