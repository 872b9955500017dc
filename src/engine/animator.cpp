/*
 * Compiles keyframe clips into joint-indexed tracks and plays them on a rig. The library turns
 * joint names into indexes that the animator's own joint list mirrors, so a track reaches its
 * joint without a name search. Triggers and bools only record requests; the next advance() acts on
 * them, picks the mode, moves the clock and writes the pose. Each change of mode first snapshots
 * the rig, and blending starts from that snapshot. Animators register with the running engine in
 * awake(), and one shared system advances them all.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/run_state.h"

namespace engine {

// ---------------------------------------------------------------- library

AnimationLibrary::AnimationLibrary(const AnimationLibrary& other) {
  // Recompiles from the sources, so the copy owns its clips and builds joint indexes of its own.
  for (auto& c : other.clips_) add(c->source);
}

// Names are only ever appended, so an index handed out earlier stays valid.
int AnimationLibrary::jointIndex(const std::string& name) {
  for (std::size_t i = 0; i < joints_.size(); ++i)
    if (joints_[i] == name) return static_cast<int>(i);
  joints_.push_back(name);
  return static_cast<int>(joints_.size()) - 1;
}

void AnimationLibrary::add(const AnimationClip& clip) {
  auto c = std::make_unique<Compiled>();
  c->source = clip;
  for (auto& tr : clip.tracks) {
    Track t;
    t.joint = jointIndex(tr.joint);
    for (auto& k : tr.rotation) t.rotation.push_back({k.time, Quat::euler(k.value)});
    for (auto& k : tr.position) t.position.push_back({k.time, k.value});
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so two keys at the same time keep their given order and make a jump: the pose blends
    // towards the first and carries on from the second.
    std::stable_sort(t.rotation.begin(), t.rotation.end(), byTime);
    std::stable_sort(t.position.begin(), t.position.end(), byTime);
    // Grown only as far as this clip's highest joint; animates() answers false beyond the end.
    if (static_cast<int>(c->touches.size()) <= t.joint) c->touches.resize(t.joint + 1, false);
    c->touches[t.joint] = true;
    c->tracks.push_back(std::move(t));
  }
  auto it = index_.find(clip.name);
  if (it != index_.end()) {
    // The clip keeps its slot, so the other entries of index_ stay right, but pointers to the old
    // compiled clip die here.
    clips_[it->second] = std::move(c);
  } else {
    index_[clip.name] = clips_.size();
    clips_.push_back(std::move(c));
  }
}

const AnimationLibrary::Compiled* AnimationLibrary::compiled(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : clips_[it->second].get();
}

const AnimationClip* AnimationLibrary::clip(const std::string& name) const {
  const Compiled* c = compiled(name);
  return c ? &c->source : nullptr;
}

std::vector<std::string> AnimationLibrary::clipNames() const {
  std::vector<std::string> out;
  for (auto& c : clips_) out.push_back(c->source.name);
  return out;
}

// ---------------------------------------------------------------- sampling

namespace {

// Keys before the first one start from `from`, the joint's pose when the clip began.
template <class Key, class V, class Mix>
V sample(const std::vector<Key>& keys, float t, const V& from, Mix mix) {
  const Key& first = keys.front();
  // With the first key at 0.2 s, t = 0.05 gives a quarter of the way from `from` to that key. The
  // keys must not be empty; pose() checks that before calling.
  if (t < first.time) return first.time > 0 ? mix(from, first.value, t / first.time) : first.value;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    if (t < b.time) {
      const float span = b.time - a.time;
      return span > 0 ? mix(a.value, b.value, (t - a.time) / span) : b.value;
    }
  }
  return keys.back().value;
}

Quat mixRot(const Quat& a, const Quat& b, float u) { return Quat::slerp(a, b, u); }
Vec3 mixPos(const Vec3& a, const Vec3& b, float u) { return Vec3::lerp(a, b, u); }

// Eases out, so a return to rest slows down as it arrives.
float ease(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  // Halfway through the time, 0.5 * 1.5 = 0.75 of the way is done.
  return u * (2 - u);
}

}  // namespace

// ---------------------------------------------------------------- animator

Animator::~Animator() {
  if (!world_) return;
  auto& all = world_->runState().animators;
  // The list holds raw pointers, so a dead animator must leave it before advanceAll() runs again.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Animator::awake() {
  world_ = &engine();
  auto& all = world_->runState().animators;
  // A second entry would advance this animator twice a frame.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  engine().ensureSystem("animator", Phase::Animate,
                        [](Engine& e) { Animator::advanceAll(e, e.deltaTime() * e.animationPace()); });
}

void Animator::advanceAll(Engine& e, float dt) {
  auto& all = e.runState().animators;
  for (std::size_t i = 0; i < all.size(); ++i) {
    Animator* a = all[i];
    if (a->isActiveAndEnabled()) a->advance(dt);
  }
}

// Joints, bools and triggers are not carried over: the copy binds to its own object's descendants
// on its first advance.
std::unique_ptr<Component> Animator::clone() const {
  auto c = std::make_unique<Animator>();
  c->library_ = library_;
  c->blendTime = blendTime;
  c->jointPrefix = jointPrefix;
  return c;
}

void Animator::setLibrary(std::shared_ptr<const AnimationLibrary> library) {
  if (bound_) {
    // Put the rig back as it was built before the joints change.
    for (auto& j : joints_)
      if (GameObject* o = jointObject(j)) {
        o->transform().localPosition = j.restPos;
        o->transform().localRotation = j.restRot;
      }
  }
  library_ = std::move(library);
  joints_.clear();
  bound_ = false;
  mode_ = Mode::Rest;
  // It points into the old library, which may just have been freed. Bools and a pending trigger
  // survive and are tried against the new one.
  clip_ = nullptr;
  holding_ = false;
  settled_ = true;
}

void Animator::addClip(const AnimationClip& clip) {
  // Works on a copy, because other animators may share the library and hold pointers to its
  // compiled clips.
  auto lib = library_ ? std::make_shared<AnimationLibrary>(*library_) : std::make_shared<AnimationLibrary>();
  lib->add(clip);
  setLibrary(std::move(lib));
}

void Animator::SetTrigger(const std::string& name) {
  ++triggerCounts_[name];
  ++triggerTotal_;
  lastTrigger_ = name;
  // Only the latest request before the next advance plays, though all are counted.
  pendingTrigger_ = name;
  hasPending_ = true;
}

void Animator::SetBool(const std::string& name, bool value) {
  for (auto& [n, v] : bools_)
    if (n == name) {
      // Changed in place to keep the order of first setting, which selectedPose() uses as
      // priority.
      v = value;
      return;
    }
  bools_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  for (auto& [n, v] : bools_)
    if (n == name) return v;
  return false;
}

int Animator::triggerCount(const std::string& name) const {
  auto it = triggerCounts_.find(name);
  return it == triggerCounts_.end() ? 0 : it->second;
}

std::string Animator::playing() const {
  if (mode_ == Mode::Rest || !clip_) return "";
  return clip_->source.name;
}

GameObject* Animator::jointObject(const Joint& j) const {
  if (!j.object) return nullptr;
  GameObject* o = engine().byId(j.object);
  return o && !o->destroying() ? o : nullptr;
}

void Animator::bindJoints() {
  bound_ = true;
  joints_.clear();
  if (!library_) return;
  for (auto& name : library_->joints()) {
    Joint j;
    if (GameObject* o = gameObject().findChild(jointPrefix + name)) {
      j.object = o->id();
      j.restPos = j.fromPos = o->transform().localPosition;
      j.restRot = j.fromRot = o->transform().localRotation;
    }
    // Added even when the rig lacks the joint, to keep positions equal to the library's joint
    // indexes.
    joints_.push_back(j);
  }
}

void Animator::snapshot() {
  for (auto& j : joints_)
    if (GameObject* o = jointObject(j)) {
      j.fromPos = o->transform().localPosition;
      j.fromRot = o->transform().localRotation;
    }
}

void Animator::enter(Mode mode, const AnimationLibrary::Compiled* clip) {
  // Must come before the first pose() of the new clip, as it records where the blend starts.
  snapshot();
  mode_ = mode;
  clip_ = clip;
  t_ = 0;
  holding_ = false;
  settled_ = false;
}

const AnimationLibrary::Compiled* Animator::selectedPose() const {
  if (!library_) return nullptr;
  for (auto& [n, v] : bools_)
    if (v)
      if (auto* c = library_->compiled(n)) return c;
  return nullptr;
}

void Animator::pose() {
  // With blendTime 0.15 and t_ 0.075 this is 0.75; a blendTime of 0 goes straight to rest.
  const float back = ease(blendTime > 0 ? t_ / blendTime : 1.0f);
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    Joint& j = joints_[i];
    GameObject* o = jointObject(j);
    if (!o) continue;
    // Joints the clip leaves alone ease back to rest.
    if (!clip_ || mode_ == Mode::Rest || !clip_->animates(static_cast<int>(i))) {
      o->transform().localPosition = Vec3::lerp(j.fromPos, j.restPos, back);
      o->transform().localRotation = Quat::slerp(j.fromRot, j.restRot, back);
    }
  }
  if (mode_ == Mode::Rest || !clip_) return;
  for (auto& tr : clip_->tracks) {
    Joint& j = joints_[tr.joint];
    GameObject* o = jointObject(j);
    if (!o) continue;
    if (!tr.rotation.empty())
      o->transform().localRotation = sample(tr.rotation, t_, j.fromRot, mixRot);
    else
      o->transform().localRotation = Quat::slerp(j.fromRot, j.restRot, back);
    if (!tr.position.empty())
      o->transform().localPosition = sample(tr.position, t_, j.fromPos, mixPos);
    else
      o->transform().localPosition = Vec3::lerp(j.fromPos, j.restPos, back);
  }
}

void Animator::advance(float dt) {
  if (!bound_) bindJoints();
  if (!library_) return;
  if (hasPending_) {
    hasPending_ = false;
    // A trigger cuts into whatever plays, even a held clip. One without a clip is dropped and
    // changes nothing.
    if (auto* c = library_->compiled(pendingTrigger_)) enter(Mode::Trigger, c);
  }
  // Bools wait while a trigger clip plays or is held, since a held clip stays in Trigger mode.
  if (mode_ != Mode::Trigger) {
    const auto* want = selectedPose();
    if (want && (mode_ != Mode::Pose || clip_ != want))
      enter(Mode::Pose, want);
    else if (!want && mode_ == Mode::Pose)
      enter(Mode::Rest, nullptr);
  }
  if (settled_) return;

  t_ += dt;
  const float length = clip_ ? std::max(0.0f, clip_->source.length) : 0.0f;
  if (mode_ == Mode::Trigger && t_ >= length) {
    // Clamped so that the exact last pose is written even when the frame overshoots the end.
    t_ = length;
    pose();
    if (clip_->source.hold) {
      holding_ = true;
      settled_ = true;
      return;
    }
    const auto* next = selectedPose();
    // The end pose just written becomes the start of the blend into the pose clip or rest.
    enter(next ? Mode::Pose : Mode::Rest, next);
    return;
  }
  if (mode_ == Mode::Pose && clip_->source.loop && length > 0 && t_ >= length) {
    // A clip of 1 s reaching 1.03 writes its end pose, takes that as the new start and goes on at
    // 0.03. The cap below limits a frame longer than the clip.
    const float over = t_ - length;
    t_ = length;
    pose();
    snapshot();
    t_ = std::min(over, length);
  }
  pose();
  if (mode_ == Mode::Rest && t_ >= blendTime) settled_ = true;
  // The longer of the two, because joints the clip leaves alone need the whole blendTime to reach
  // rest, even under a clip of length 0. A looping pose does not settle.
  if (mode_ == Mode::Pose && !clip_->source.loop && t_ >= std::max(length, blendTime)) settled_ = true;
}

}  // namespace engine
