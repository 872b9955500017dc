#pragma once
// Keyframed animation of a rig: the joints are descendants of the animator's
// object, found by name, and clips move their local rotations (Euler degrees)
// and positions over scaled time.
//
// A trigger plays the clip of the same name from its start; when it ends the
// rig eases back to its rest pose (the joints as they were built), unless the
// clip holds its last pose (a knock-out, a camera turn). A bool that is true
// selects the pose clip of the same name whenever no trigger clip plays. A
// track whose first key lies after 0 starts from wherever the joint was when
// the clip began, so clips flow into one another.
//
// Animators advance in the Animate phase of the frame, after routines and
// before lateUpdate; hidden or disabled animators stand still.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Engine;

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  Vec3 value;      // Euler degrees (rotation) or local units (position)
};

struct JointTrack {
  std::string joint;
  std::vector<Keyframe> rotation;  // keys in time order; empty = the joint's rotation is not animated
  std::vector<Keyframe> position;
};

struct AnimationClip {
  std::string name;
  float length = 1;   // seconds
  bool hold = false;  // stay on the last pose when done
  bool loop = false;  // pose clips: start again when done
  std::vector<JointTrack> tracks;
};

// A set of clips that several animators can share (both fighters, say).
class AnimationLibrary {
 public:
  AnimationLibrary() = default;
  AnimationLibrary(const AnimationLibrary& other);
  AnimationLibrary& operator=(const AnimationLibrary&) = delete;
  void add(const AnimationClip& clip);  // a clip of an existing name replaces it
  bool has(const std::string& clip) const { return index_.count(clip) > 0; }
  const AnimationClip* clip(const std::string& name) const;
  std::vector<std::string> clipNames() const;

  // Compiled form, used by Animator.
  struct RotKey {
    float time;
    Quat value;
  };
  struct PosKey {
    float time;
    Vec3 value;
  };
  struct Track {
    int joint;  // index into joints()
    std::vector<RotKey> rotation;
    std::vector<PosKey> position;
  };
  struct Compiled {
    AnimationClip source;
    std::vector<Track> tracks;
    std::vector<bool> touches;  // per joint: the clip animates it
    bool animates(int joint) const { return joint < static_cast<int>(touches.size()) && touches[joint]; }
  };
  const Compiled* compiled(const std::string& name) const;
  const std::vector<std::string>& joints() const { return joints_; }

 private:
  int jointIndex(const std::string& name);
  std::vector<std::unique_ptr<Compiled>> clips_;
  std::map<std::string, std::size_t> index_;
  std::vector<std::string> joints_;
};

class Animator : public Component {
 public:
  Animator() = default;
  ~Animator() override;

  // Shared clips; or addClip, which gives this animator a library of its own.
  void setLibrary(std::shared_ptr<const AnimationLibrary> library);
  void addClip(const AnimationClip& clip);
  const AnimationLibrary* library() const { return library_.get(); }

  // Seconds the rig takes to ease back to rest (or from one pose clip to another).
  float blendTime = 0.15f;
  // Put before a clip's joint names when looking the joints up, so that two
  // rigs in one scene can keep their object names unique ("Player" + "Spine").
  std::string jointPrefix;

  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // What has been asked of this animator, for tests and the bot.
  int triggerCount(const std::string& name) const;
  int triggerTotal() const { return triggerTotal_; }
  const std::string& lastTrigger() const { return lastTrigger_; }
  // The trigger clip playing or held, else the pose clip shown, else "".
  std::string playing() const;
  // Seconds into the clip that is playing.
  float clipTime() const { return t_; }

  // Moves the rig on by dt seconds; the Animate phase calls it.
  void advance(float dt);
  static void advanceAll(Engine& engine, float dt);

  void awake() override;
  std::unique_ptr<Component> clone() const override;

 private:
  enum class Mode { Rest, Trigger, Pose };
  Engine* world_ = nullptr;  // whose list of animators holds it, once awake
  struct Joint {
    std::uint64_t object = 0;  // 0 when the rig has no joint of that name
    Vec3 restPos;
    Quat restRot;
    Vec3 fromPos;
    Quat fromRot;
  };
  GameObject* jointObject(const Joint& j) const;
  void bindJoints();
  void snapshot();
  void enter(Mode mode, const AnimationLibrary::Compiled* clip);
  const AnimationLibrary::Compiled* selectedPose() const;
  void pose();

  std::shared_ptr<const AnimationLibrary> library_;
  std::vector<Joint> joints_;
  bool bound_ = false;
  bool settled_ = true;  // at rest and written there: nothing to do until asked

  Mode mode_ = Mode::Rest;
  const AnimationLibrary::Compiled* clip_ = nullptr;
  float t_ = 0;
  bool holding_ = false;

  std::string pendingTrigger_;
  bool hasPending_ = false;
  std::vector<std::pair<std::string, bool>> bools_;  // in the order first set
  std::map<std::string, int> triggerCounts_;
  int triggerTotal_ = 0;
  std::string lastTrigger_;
};

}  // namespace engine
