#pragma once
// Sphere colliders and contact begins. After every fixed step the physics
// step places each enabled collider of a shown object in the world and, for
// every pair that starts to overlap, calls onContactBegin(other object) on
// every component of both objects. A pair that keeps overlapping reports
// nothing more; a collider switched off (or hidden) and on again while still
// overlapping begins a new contact.
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Engine;
class SphereCollider;

// One run's colliders and the pairs touching after its last step (the engine owns it).
struct PhysicsWorld {
  struct Pair {
    std::uint64_t a, epochA, b, epochB;
    bool operator==(const Pair&) const = default;
  };
  std::vector<SphereCollider*> colliders;  // in creation order
  std::vector<Pair> touching;
  std::uint64_t serials = 0;  // colliders woken so far
  std::uint64_t begun = 0;    // contact begins delivered
};

class SphereCollider : public Component {
 public:
  SphereCollider() = default;
  SphereCollider(Vec3 c, float r) : center(c), radius(r) {}
  ~SphereCollider() override;

  Vec3 center{};        // local units, in the object's frame
  float radius = 0.5f;  // local units; the largest axis of the world scale stretches it

  Vec3 worldCenter() const;
  float worldRadius() const;
  bool overlaps(const SphereCollider& other) const;

  void awake() override;
  void onDisable() override { ++epoch_; }
  std::unique_ptr<Component> clone() const override;

  // Runs the contact pass for one engine; installed as its AfterFixedUpdate hook.
  static void step(Engine& engine);
  // Contact begins delivered since the start of the engine's run (for tests and benches).
  static std::uint64_t contactsBegun(const Engine& engine);

 private:
  Engine* world_ = nullptr;   // whose world lists it, once awake
  std::uint64_t serial_ = 0;  // creation order, for a stable pair order
  std::uint64_t epoch_ = 0;   // bumps on every switch-off: the next overlap is a new contact
};

}  // namespace engine
