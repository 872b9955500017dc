/*
 * Derives world placement by recursing through the parents on each call; nothing is cached, so a
 * moved parent shows at once in its children. The setters undo the parent's placement and store
 * only local values.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

Vec3 Transform::position() const {
  const GameObject* p = owner_->parent();
  if (!p) return localPosition;
  return p->transform().transformPoint(localPosition);
}

Quat Transform::rotation() const {
  const GameObject* p = owner_->parent();
  return p ? (p->transform().rotation() * localRotation).normalized() : localRotation;
}

Vec3 Transform::lossyScale() const {
  const GameObject* p = owner_->parent();
  return p ? p->transform().lossyScale().mul(localScale) : localScale;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  // Scale, then rotate, then translate; setPosition undoes these steps in reverse.
  return position() + rotation().rotate(local.mul(lossyScale()));
}

void Transform::setPosition(const Vec3& world) {
  const GameObject* p = owner_->parent();
  if (!p) {
    localPosition = world;
    return;
  }
  const Transform& pt = p->transform();
  const Vec3 rel = pt.rotation().conjugate().rotate(world - pt.position());
  const Vec3 s = pt.lossyScale();
  // With an unrotated parent at x = 10 and scale 2, world x = 14 gives local 2. An axis scaled to
  // zero cannot be inverted, so it gets 0 instead of a division by zero.
  localPosition = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

void Transform::setRotation(const Quat& world) {
  const GameObject* p = owner_->parent();
  localRotation = p ? (p->transform().rotation().conjugate() * world).normalized() : world;
}

}  // namespace engine
