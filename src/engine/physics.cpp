/*
 * Finds overlapping spheres after a fixed step and tells both objects about each pair that was not
 * touching the step before. Colliders join the run's PhysicsWorld in awake(), which also asks the
 * engine for the system that runs step(), and leave it in the destructor. step() works on a
 * snapshot of world spheres, compares the pairs with the stored touching list, replaces that list
 * and only then calls the handlers.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/run_state.h"

namespace engine {
namespace {

// World placement of an object in one walk up its parents (Transform's own
// accessors walk the chain again for every level).
struct WorldPose {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
};

// Recurses to the root and composes on the way back: the local position is scaled by the parent,
// turned, then shifted. Under an unturned parent at x 10 with scale 2, a child at local x 3 lands
// at 10 + 3 * 2 = 16.
WorldPose worldPose(const GameObject& o) {
  const Transform& t = o.transform();
  if (!o.parent()) return {t.localPosition, t.localRotation, t.localScale};
  const WorldPose p = worldPose(*o.parent());
  return {p.position + p.rotation.rotate(t.localPosition.mul(p.scale)), (p.rotation * t.localRotation).normalized(),
          p.scale.mul(t.localScale)};
}

float largestAxis(const Vec3& s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

void deliver(GameObject& to, GameObject& other) {
  // By index: a handler may add components.
  for (std::size_t i = 0; i < to.components().size(); ++i) {
    // Tested before each call, since the handler just run may have destroyed either object; the
    // remaining components then hear nothing.
    if (to.destroying() || other.destroying()) return;
    to.components()[i]->onContactBegin(other);
  }
}

}  // namespace

// The world lists raw pointers, so a collider must take itself out before it dies. One that never
// woke has no world and is in no list.
SphereCollider::~SphereCollider() {
  if (!world_) return;
  auto& c = world_->runState().physics.colliders;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void SphereCollider::awake() {
  world_ = &engine();
  PhysicsWorld& world = world_->runState().physics;
  // Numbers start at 1, so 0 means not yet woken; a repeated awake keeps its number and its single
  // list entry.
  if (!serial_) serial_ = ++world.serials;
  auto& list = world.colliders;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  engine().ensureSystem("physics", Phase::AfterFixedUpdate, [](Engine& e) { SphereCollider::step(e); });
}

std::unique_ptr<Component> SphereCollider::clone() const { return std::make_unique<SphereCollider>(center, radius); }

Vec3 SphereCollider::worldCenter() const { return transform().transformPoint(center); }

float SphereCollider::worldRadius() const { return radius * largestAxis(transform().lossyScale()); }

bool SphereCollider::overlaps(const SphereCollider& other) const {
  const Vec3 d = worldCenter() - other.worldCenter();
  const float r = worldRadius() + other.worldRadius();
  // The comparison is strict, as in step(): radii 1 and 1 at distance 2 do not overlap.
  return d.dot(d) < r * r;
}

std::uint64_t SphereCollider::contactsBegun(const Engine& engine) { return engine.runState().physics.begun; }

void SphereCollider::step(Engine& engine) {
  PhysicsWorld& w = engine.runState().physics;

  struct Live {
    SphereCollider* c;
    Vec3 centre;
    float radius;
  };
  std::vector<Live> live;
  live.reserve(w.colliders.size());
  for (SphereCollider* c : w.colliders) {
    if (!c->isActiveAndEnabled() || c->gameObject().destroying()) continue;
    const WorldPose pose = worldPose(c->gameObject());
    live.push_back(
        {c, pose.position + pose.rotation.rotate(c->center.mul(pose.scale)), c->radius * largestAxis(pose.scale)});
  }

  std::vector<PhysicsWorld::Pair> now;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> begins;  // object ids
  for (std::size_t i = 0; i < live.size(); ++i) {
    for (std::size_t k = i + 1; k < live.size(); ++k) {
      const Live& a = live[i];
      const Live& b = live[k];
      if (&a.c->gameObject() == &b.c->gameObject()) continue;
      const Vec3 d = a.centre - b.centre;
      const float r = a.radius + b.radius;
      if (d.dot(d) >= r * r) continue;
      // Ordering by serial gives a pair the same key in every step, whatever the list order. A
      // changed epoch makes the key differ from the stored one, so the pair counts as new.
      const bool aFirst = a.c->serial_ < b.c->serial_;
      const SphereCollider* x = aFirst ? a.c : b.c;
      const SphereCollider* y = aFirst ? b.c : a.c;
      const PhysicsWorld::Pair key{x->serial_, x->epoch_, y->serial_, y->epoch_};
      now.push_back(key);
      if (std::find(w.touching.begin(), w.touching.end(), key) == w.touching.end())
        begins.emplace_back(x->gameObject().id(), y->gameObject().id());
    }
  }
  w.touching = std::move(now);

  // Handlers run after the pass, so that what they switch takes effect from the next step.
  for (auto& [ida, idb] : begins) {
    // Looked up by id because a handler of an earlier pair may have removed the object.
    GameObject* a = engine.byId(ida);
    GameObject* b = engine.byId(idb);
    if (!a || !b || a->destroying() || b->destroying()) continue;
    ++w.begun;
    deliver(*a, *b);
    deliver(*b, *a);
  }
}

}  // namespace engine
