#pragma once
// Our own small engine: objects, components, scenes, time and routines.
//
// One frame (Engine::step), in this order:
//  0. Input's begin-frame: key presses reported since the last frame become
//     visible to getKeyDown for this frame.
//  1. FrameStart hooks: notifications queued by the platform stand-ins are
//     delivered; moves made for the last picture only are undone
//     (PoseOverlay).
//  2. A scene load requested during the previous frame is carried out: the old
//     scene's objects are destroyed (persistent ones survive) and the new
//     scene's builder creates its objects; then awake and, if shown, onEnable.
//  3. start() once on every shown component that has not started yet.
//  4. Time: deltaTime = unscaled delta x timeScale.
//  5. Fixed steps: while the accumulator of scaled time holds fixedDeltaTime,
//     fixedUpdate() on every shown component, then the AfterFixedUpdate hooks
//     (physics: contact begins). None at time scale 0.
//  6. update() on every shown component.
//  7. Routines and repeating calls whose wait has elapsed resume, in the order
//     they fell due; delayed destroys fall due.
//  8. Animate hooks (animators pose their rigs), then lateUpdate().
//  9. A background scene load advances; at 1 it requests the switch.
// 10. Render hooks (the backend draws; none headless).
// 11. Objects destroyed during the frame are removed.
// While `frozen`, only 0, 1, the clocks' real-time half, 10 and 11 run.
// The hooks of one phase run in the order they were registered (ensureSystem).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/scheduler.h"
#include "engine/screen.h"

namespace engine {

struct RunState;
class Announcements;
class Input;
class Audio;
class Device;
class UiInput;
class RunObjects;
class Random;
class Camera;

// A scene load running in the background (loadSceneAsync).
struct SceneLoad {
  std::string scene;
  float progress = 0;  // 0 to 1
  bool done = false;   // the switch has been requested
};

// Hooks run by the loop at fixed points; subsystems such as physics and
// animation install theirs once per engine (ensureSystem).
enum class Phase {
  FrameStart,        // before the scene load of the frame: queued SDK notifications
  AfterFixedUpdate,  // after each fixed step's fixedUpdate: physics
  Animate,           // after routines, before lateUpdate: animators
  Render,            // the backend draws
  Leave,             // not per frame: the app is leaving the screen (background, hidden page,
                     // closed window), after every component has heard of it; whatever is
                     // pending is saved here
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- objects
  GameObject& create(const std::string& name, GameObject* parent = nullptr);
  // A copy of the object and its children, with every component that can clone itself.
  GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                          GameObject* parent = nullptr);
  // Removed at the end of the frame (or after `delay` s of scaled time); twice is harmless.
  void destroy(GameObject* object, double delay = 0);
  void dontDestroyOnLoad(GameObject& object);

  // Look-ups skip objects being destroyed; by name and tag they prefer shown objects.
  GameObject* find(const std::string& name) const;
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  template <class T>
  T* findObjectOfType(bool includeHidden = false) const {
    for (auto& o : objects_) {
      if (o->destroying_ || (!includeHidden && !o->activeInHierarchy())) continue;
      if (auto* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeHidden = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->destroying_ || (!includeHidden && !o->activeInHierarchy())) continue;
      for (auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Every live object in creation order (parents before their children).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Every camera on a live object, in the order findObjectsOfType<Camera> meets
  // them (object order, then component order), shown or not: the view is
  // looked up several times a frame, and this spares it a walk of every object.
  const std::vector<Camera*>& cameras() const { return cameras_; }
  GameObject* byId(std::uint64_t id) const;

  // ---- scenes
  using SceneBuilder = std::function<void(Engine&)>;
  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const;
  // Carried out at the start of the next frame.
  void loadScene(const std::string& name);
  // Progress rises over loadSeconds of real time, then the scene switches by itself.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }
  // The scene the next frame loads, "" when none is waiting.
  const std::string& pendingScene() const { return pendingScene_; }
  double loadSeconds = 1.0;

  // ---- time
  float timeScale = 1.0f;
  double fixedDeltaTime = 0.02;
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frame_; }
  // Whether a frame is being run (step), and the exact real length of the last one.
  bool inFrame() const { return inFrame_; }
  double frameSeconds() const { return frameSeconds_; }
  // Time of the fixed step being run (while in fixedUpdate), else of the last one.
  double fixedTime() const { return fixedTime_; }

  // ---- the pace of animation, for the feel of a hit: for the next `seconds`
  // of scaled time the animators run at `rate` of it (0 holds every pose, a
  // hit-stop; below 1 is slow motion), then at full pace again. Rules,
  // physics, routines and the clocks keep their pace, so nothing timed in
  // game time moves; a scene load ends it.
  void setAnimationPace(float rate, double seconds);
  float animationPace() const { return time_ < paceUntil_ ? paceRate_ : 1.0f; }

  // ---- the loop
  void step(double unscaledSeconds = 1.0 / 60.0);
  // The shortest and the longest frame a window or a page plays: a frame
  // measured shorter (a fine timer) or longer (a stall, a debugger, a tab
  // coming back) runs at that length, so that the game never leaps.
  static constexpr double kShortestFrame = 0.0005;
  static constexpr double kLongestFrame = 0.1;
  // One frame of the real time measured since the last one, held within those.
  void stepMeasured(double measuredSeconds);
  void runFrames(int frames, double unscaledSeconds = 1.0 / 60.0);
  // Frames of 1/60 s until `seconds` of real time have passed.
  void runFor(double seconds);
  // While set, the game itself does not advance (an advert covers it): the
  // real-time clock runs, FrameStart and Render hooks run, and nothing else.
  bool frozen = false;

  // ---- the screen the UI is laid out on (its size, its safe area)
  Screen screen;

  // ---- hooks
  using System = std::function<void(Engine&)>;
  void ensureSystem(const std::string& key, Phase phase, System system);
  void removeSystem(const std::string& key);

  // Tells every component that the app went to the background or came back;
  // on the way out, then runs the Leave hooks before returning. Every way of
  // leaving calls this (window focus, minimising, closing, the page hidden).
  void setApplicationPaused(bool paused);
  bool applicationPaused() const { return appPaused_; }
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- the state of the engine's own subsystems (physics, animators, input,
  // audio, the device, the UI's modal overlay), made and ended with the engine
  RunState& runState() { return *runState_; }
  const RunState& runState() const { return *runState_; }
  // The per-run objects of the layers above (see RunObjects), ended with
  // the engine after its objects.
  RunObjects& runObjects();

  // ---- this run's keys, sound, phone and touch routing (engine/input.h,
  // audio.h, device.h, ui.h): small views onto runState(), made on each call
  Input input();
  Audio audio();
  // What the game says in words as it happens (engine/announcements.h).
  void announce(std::string text);
  const Announcements& announcements() const;
  Device device();
  UiInput uiInput();
  // The run's random generator (engine/random.h).
  Random& random();

  // ---- routines: components start and stop theirs through the scheduler
  Scheduler& scheduler() { return scheduler_; }
  void scheduleWake(Routine::Handle h, double seconds, Clock clock, bool nextFrameOnly);
  bool isRunning(RoutineId id) const { return scheduler_.isRunning(id); }
  int liveRoutineCount() const { return scheduler_.liveCount(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class Camera;
  struct DelayedDestroy {
    std::uint64_t id;
    double due;
  };

  void carryOutSceneLoad();
  void runStarts();
  void runFixedSteps();
  template <class F>
  void forEachActive(std::uint8_t hook, F&& f);
  template <class F>
  void visitActive(GameObject& o, std::uint8_t hook, F& f);
  void resumeDueRoutines();
  void advanceBackgroundLoad();
  void removeDestroyed();
  void runSystems(Phase phase);
  void finishCreation(GameObject& root);
  void awakeAndEnable(GameObject& object);
  void unloadScene();

  // First, so that it outlives every object whose components it lists.
  std::unique_ptr<RunState> runState_;
  Scheduler scheduler_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Camera*> cameras_;  // joined when attached, left when the object is removed
  std::unordered_map<std::uint64_t, GameObject*> byId_;
  std::uint64_t nextObjectId_ = 1;
  int building_ = 0;  // >0 while a scene builder or a copy wires its objects
  std::vector<GameObject*> built_;
  std::vector<Component*> pendingStart_;
  // Moves on whenever an object is shown, hidden or re-parented, a component
  // is switched or added: cached activity and the start check go by it.
  std::uint64_t activationStamp_ = 1;
  std::uint64_t startsCheckedAt_ = 0;
  // Per hook (update, fixedUpdate, lateUpdate): the shown objects that may
  // still do something in it, in object order, as of an activation stamp.
  struct HotObject {
    GameObject* object;
    std::size_t index;
  };
  std::vector<HotObject> hot_[3];
  std::uint64_t hotStamp_[3] = {0, 0, 0};
  bool destroyQueued_ = false;
  std::vector<DelayedDestroy> delayedDestroys_;

  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::shared_ptr<SceneLoad> backgroundLoad_;

  float paceRate_ = 1.0f;
  double paceUntil_ = 0;
  float deltaTime_ = 0, unscaledDelta_ = 0;
  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, fixedAccumulator_ = 0;
  std::uint64_t frame_ = 0;
  bool inFrame_ = false;
  double frameSeconds_ = 0;

  struct SystemEntry {
    std::string key;
    Phase phase;
    System fn;
  };
  std::vector<SystemEntry> systems_;
  bool appPaused_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
