#pragma once
#include "engine/math.h"

namespace engine {

class GameObject;

// Local placement relative to the parent object; world values follow the parent chain.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale{1, 1, 1};

  GameObject& gameObject() const { return *owner_; }
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& world);
  void setRotation(const Quat& world);
  // Local point to world.
  Vec3 transformPoint(const Vec3& local) const;

 private:
  friend class GameObject;
  GameObject* owner_;
};

}  // namespace engine
